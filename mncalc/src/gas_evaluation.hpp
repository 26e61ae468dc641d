// From entered figures to the library's result: apportioning, unit
// conversion and the calculation itself.
#pragma once

#include "tervol/calculation/calculation.hpp"
#include "tervol/composition/composition.hpp"

#include <optional>
#include <ostream>
#include <string>

namespace mncalc {

using tervol::Unit;

// Figures as entered, in slot order, in the chosen unit.
using EntryValues = tervol::Composition;

struct EntrySettings {
    Unit unit = Unit::volume;
    bool normalize = false; // scale any positive total to 100 first
};

struct Evaluation {
    float entry_total = 0.0f;          // of the figures as entered, in their unit
    tervol::Composition composition{}; // volume percent, as handed to the library
    tervol::Result result;
};

// Whether figures of this total can be calculated: 99 to 101 without
// normalising, any positive total with it.
bool total_usable(float entry_total, const EntrySettings& settings);

// What is wrong with an unusable total: "add up to 50, not 99 to 101 (...)".
std::string total_problem(float entry_total, const EntrySettings& settings);

// Why figures of an unusable total were rejected: "input rejected: the
// components add up to ...".
std::string unusable_total_message(float entry_total, const EntrySettings& settings);

// The composition the library gets for `entries`. When the total is unusable
// (outside 99 to 101 without normalising, not positive with it) the figures
// go as entered, so that the library's own sum check rejects them with its
// status -1 instead of a converted composition that would hide the bad total.
tervol::Composition library_composition(const EntryValues& entries, float entry_total,
                                        const EntrySettings& settings);

Evaluation evaluate(const EntryValues& entries, const EntrySettings& settings);

// The gas in volume percent scaled to 100, ready to be blended or varied;
// empty when its total is not usable.
std::optional<tervol::Composition> volume_composition(const EntryValues& entries,
                                                      const EntrySettings& settings);

// The same, also writing the library's complete report of the calculation
// to `report` (a binary stream: its lines end in CR LF).
Evaluation evaluate(const EntryValues& entries, const EntrySettings& settings, std::ostream& report,
                    const tervol::ReportStamp& stamp);

} // namespace mncalc
