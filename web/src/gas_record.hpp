// One gas as the page sees it: the figures as typed, in their unit, through
// the library's calculation, and the whole result written as a record of
// 32-bit slots that JavaScript reads with typed arrays (web/site/js/engine.js
// reads the slots in the order they are written here).
#pragma once

#include "tervol/calculation.hpp"
#include "tervol/composition.hpp"

#include <cstddef>
#include <cstdint>

namespace web {

struct GasOutcome {
    float entry_total = 0.0f;          // of the figures as typed, in their unit [%]
    tervol::Composition composition{}; // volume percent, as the library got it
    tervol::Result result;
};

// The figures go to the library converted to volume percent while their
// total lies within 99 to 101 (the library scales them to 100 itself);
// otherwise as typed, so that the library's sum check rejects them.
GasOutcome evaluate(const tervol::Composition& figures, tervol::Unit unit);

// Slots of one record: entry total, composition, flags, status, the methane
// numbers, properties, inert correction, groups and target misses.
inline constexpr std::size_t record_slots = 203;

// Returns the number of slots written, always `record_slots`.
std::size_t write_record(const GasOutcome& outcome, std::int32_t* record);

} // namespace web
