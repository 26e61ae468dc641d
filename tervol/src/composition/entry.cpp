/*
 * Decides whether entered figures can be used and turns them into the composition the library
 * gets. The entry total decides everything: with settings.normalize any positive, finite total is
 * scaled to 100 before unit conversion, and otherwise total_accepted must pass the total as
 * entered. enter_figures returns the converted composition together with a refusal message when
 * the total is unusable. volume_composition returns nothing in that case, and otherwise normalizes
 * its result once more.
 */
#include "tervol/composition/entry.hpp"

#include "tervol/text/number_text.hpp"

#include <cmath>

namespace tervol {

bool entry_total_usable(float entry_total, const EntrySettings& settings) {
    // normalize accepts any positive, finite total; otherwise total_accepted alone judges it, and
    // its range is the one named in the message below.
    return settings.normalize ? entry_total > 0.0f && std::isfinite(entry_total)
                              : total_accepted(entry_total);
}

std::string entry_total_problem(float entry_total, const EntrySettings& settings) {
    // An infinite total gets its own wording; any other total, NaN included, is printed through
    // append_shortest.
    if (std::isinf(entry_total)) {
        return "add up to more than single precision holds (3.4e38)";
    }
    std::string message = "add up to ";
    append_shortest(message, entry_total);
    message +=
        settings.normalize ? "; only a positive total can be scaled to 100" : ", not 99 to 101";
    return message;
}

Composition library_composition(const Composition& figures, float entry_total,
                                const EntrySettings& settings) {
    // An unusable total passes the figures through unconverted; enter_figures then adds the
    // refusal.
    if (!entry_total_usable(entry_total, settings)) {
        return figures;
    }
    if (settings.normalize) {
        // Figures are made to add up to 100 in their own unit first, and only then converted.
        return to_volume_percent(apportion_to_100(figures, entry_total), settings.unit);
    }
    return to_volume_percent(figures, settings.unit);
}

EnteredGas enter_figures(const Composition& figures, const EntrySettings& settings) {
    EnteredGas entered;
    entered.entry_total = composition_total(figures);
    entered.composition = library_composition(figures, entered.entry_total, settings);
    if (!entry_total_usable(entered.entry_total, settings)) {
        entered.refusal = entry_total_problem(entered.entry_total, settings);
    }
    return entered;
}

std::optional<Composition> volume_composition(const Composition& figures,
                                              const EntrySettings& settings) {
    const float total = composition_total(figures);
    if (!entry_total_usable(total, settings)) {
        return std::nullopt;
    }
    // Normalized again after conversion, so volume figures entered without normalize that add up
    // to, say, 99.5 are scaled by 100 / 99.5.
    return normalized(library_composition(figures, total, settings));
}

} // namespace tervol
