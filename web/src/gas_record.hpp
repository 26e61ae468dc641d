// One gas as the page sees it: the figures as typed, in their unit, through
// the library's calculation, and the whole result written as the core's JSON
// text of it (tervol::append_result_json), which web/site/js/engine.js reads
// with JSON.parse.
#pragma once

#include "tervol/analysis/blend.hpp"
#include "tervol/calculation/calculation.hpp"
#include "tervol/composition/composition.hpp"
#include "tervol/composition/entry.hpp"

#include <optional>
#include <string>

namespace web {

struct GasOutcome {
    tervol::Composition figures{}; // as typed
    tervol::Unit unit = tervol::Unit::volume;
    float entry_total = 0.0f;          // of the figures as typed, in their unit [%]
    tervol::Composition composition{}; // volume percent, as the library got it
    tervol::Result result;
};

// The composition goes to the library converted to volume percent while its
// total lies within 99 to 101 (the library scales it to 100 itself);
// otherwise as typed, so that the library's sum check rejects it.
GasOutcome evaluate(const tervol::Composition& composition, tervol::Unit unit);

// The gas in volume percent scaled to 100, for blends; none when its total
// lies outside 99 to 101.
std::optional<tervol::Composition> blend_gas(const tervol::Composition& composition,
                                             tervol::Unit unit);

// The blend limit of `base` with `admixture` (both prepared by blend_gas):
// how much admixture before the methane number falls below `target`, or
// with `raise` how much it takes to reach it.
tervol::BlendLimit limit(const tervol::Composition& base, const tervol::Composition& admixture,
                         float target, bool raise);

// The whole result of the gas as JSON: the figures as typed with their unit,
// the composition the library got, and every field of the result.
std::string result_json(const GasOutcome& outcome);

} // namespace web
