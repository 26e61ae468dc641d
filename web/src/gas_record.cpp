/*
 * Links the page's typed figures to the library. evaluate converts the figures and calculates.
 * blend_gas and limit prepare blends and search their limits. result_json writes an outcome,
 * figures and unit included, as JSON.
 */
#include "gas_record.hpp"

#include "tervol/csv/json_writer.hpp"

namespace web {

GasOutcome evaluate(const tervol::Composition& composition, tervol::Unit unit) {
    // normalize is off here, so scaling is left to the library's own treatment of totals near 100.
    const tervol::EnteredGas entered = tervol::enter_figures(composition, {unit, false});
    GasOutcome outcome;
    outcome.figures = composition;
    outcome.unit = unit;
    outcome.entry_total = entered.entry_total;
    outcome.composition = entered.composition;
    // The calculation gets the converted composition. The typed figures stay in figures for the
    // JSON's entry fields.
    outcome.result = tervol::calculate(outcome.composition);
    return outcome;
}

std::optional<tervol::Composition> blend_gas(const tervol::Composition& composition,
                                             tervol::Unit unit) {
    return tervol::volume_composition(composition, {unit, false});
}

tervol::BlendLimit limit(const tervol::Composition& base, const tervol::Composition& admixture,
                         float target, bool raise) {
    return raise ? tervol::raise_limit(base, admixture, target)
                 : tervol::blend_limit(base, admixture, target);
}

std::string result_json(const GasOutcome& outcome) {
    // The entry fields record the typed figures with normalize off, the same settings evaluate
    // used.
    const tervol::EntryFields entry{{outcome.unit, false}, outcome.figures};
    std::string out;
    tervol::append_result_json(out,
                               {outcome.result, outcome.composition, outcome.entry_total, &entry});
    return out;
}

} // namespace web
