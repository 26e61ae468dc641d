#include "gas_evaluation.hpp"

#include "tervol/text/number_text.hpp"

#include <cmath>

namespace mncalc {

bool total_usable(float entry_total, const EntrySettings& settings) {
    return settings.normalize ? entry_total > 0.0f && std::isfinite(entry_total)
                              : tervol::total_accepted(entry_total);
}

std::string total_problem(float entry_total, const EntrySettings& settings) {
    std::string message = "add up to ";
    tervol::append_shortest(message, entry_total);
    message += settings.normalize
                   ? "; only a positive total can be scaled to 100"
                   : ", not 99 to 101 (--normalize scales any positive total to 100)";
    return message;
}

std::string unusable_total_message(float entry_total, const EntrySettings& settings) {
    return "input rejected: the components " + total_problem(entry_total, settings);
}

tervol::Composition library_composition(const EntryValues& entries, float entry_total,
                                        const EntrySettings& settings) {
    if (!total_usable(entry_total, settings)) {
        return entries;
    }
    if (settings.normalize) {
        return tervol::to_volume_percent(tervol::apportion_to_100(entries, entry_total),
                                         settings.unit);
    }
    return tervol::to_volume_percent(entries, settings.unit);
}

std::optional<tervol::Composition> volume_composition(const EntryValues& entries,
                                                      const EntrySettings& settings) {
    const float total = tervol::composition_total(entries);
    if (!total_usable(total, settings)) {
        return std::nullopt;
    }
    return tervol::normalized(library_composition(entries, total, settings));
}

Evaluation evaluate(const EntryValues& entries, const EntrySettings& settings) {
    Evaluation evaluation;
    evaluation.entry_total = tervol::composition_total(entries);
    evaluation.composition = library_composition(entries, evaluation.entry_total, settings);
    evaluation.result = tervol::calculate(evaluation.composition);
    return evaluation;
}

Evaluation evaluate(const EntryValues& entries, const EntrySettings& settings, std::ostream& report,
                    const tervol::ReportStamp& stamp) {
    Evaluation evaluation;
    evaluation.entry_total = tervol::composition_total(entries);
    evaluation.composition = library_composition(entries, evaluation.entry_total, settings);
    evaluation.result = tervol::calculate_with_report(evaluation.composition, report, stamp);
    return evaluation;
}

} // namespace mncalc
