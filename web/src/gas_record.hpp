// One gas as the page sees it: the figures as typed, in their unit, through
// the library's calculation, and the whole result written as a record of
// 32-bit slots that JavaScript reads with typed arrays (web/site/js/engine.js
// reads the slots in the order they are written here).
#pragma once

#include "tervol/analysis/blend.hpp"
#include "tervol/calculation/calculation.hpp"
#include "tervol/composition/composition.hpp"
#include "tervol/composition/entry.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace web {

struct GasOutcome {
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

// Slots of one record: entry total, composition, flags, status, the methane
// numbers, properties, inert correction, groups and target misses.
inline constexpr std::size_t record_slots = 203;

// Returns the number of slots written, always `record_slots`.
std::size_t write_record(const GasOutcome& outcome, std::int32_t* record);

} // namespace web
