/*
 * Wraps the library's figure entry and total rules for the commands. Both forms of `evaluate`
 * first convert the entered figures with `enter_figures`. They keep that conversion's entry total
 * and composition, then calculate from the composition, and only the second form also writes the
 * library's report.
 */
#include "gas_evaluation.hpp"

#include "tervol/csv/row_rules.hpp"

namespace mncalc {

bool total_usable(float entry_total, const EntrySettings& settings) {
    return tervol::entry_total_usable(entry_total, settings);
}

// The hint at --normalize is added only when it was not given, because with --normalize the hint
// would not help.
std::string total_problem(float entry_total, const EntrySettings& settings) {
    std::string message = tervol::entry_total_problem(entry_total, settings);
    if (!settings.normalize) {
        message += " (--normalize scales any positive total to 100)";
    }
    return message;
}

// This message is the one the batch rows and the blend command print for an unusable total.
std::string unusable_total_message(float entry_total, const EntrySettings& settings) {
    return tervol::csv::rejected_total_message(total_problem(entry_total, settings));
}

Evaluation evaluate(const EntryValues& entries, const EntrySettings& settings) {
    const tervol::EnteredGas entered = tervol::enter_figures(entries, settings);
    Evaluation evaluation;
    evaluation.entry_total = entered.entry_total;
    evaluation.composition = entered.composition;
    evaluation.result = tervol::calculate(evaluation.composition);
    return evaluation;
}

Evaluation evaluate(const EntryValues& entries, const EntrySettings& settings, std::ostream& report,
                    const tervol::ReportStamp& stamp) {
    const tervol::EnteredGas entered = tervol::enter_figures(entries, settings);
    Evaluation evaluation;
    evaluation.entry_total = entered.entry_total;
    evaluation.composition = entered.composition;
    evaluation.result = tervol::calculate_with_report(evaluation.composition, report, stamp);
    return evaluation;
}

} // namespace mncalc
