// From entered figures to the library's result: apportioning, unit
// conversion and the calculation itself.
#pragma once

#include "tervol/calculation/calculation.hpp"
#include "tervol/composition/composition.hpp"
#include "tervol/composition/entry.hpp"

#include <optional>
#include <ostream>
#include <string>

namespace mncalc {

using tervol::Unit;

// Figures as entered, in slot order, in the chosen unit.
using EntryValues = tervol::Composition;

using tervol::EntrySettings;

struct Evaluation {
    float entry_total = 0.0f;          // of the figures as entered, in their unit
    tervol::Composition composition{}; // volume percent, as handed to the library
    tervol::Result result;
};

// Whether figures of this total can be calculated (tervol::entry_total_usable).
bool total_usable(float entry_total, const EntrySettings& settings);

// What is wrong with an unusable total (tervol::entry_total_problem), with
// the hint at --normalize when it is not given: "add up to 50, not 99 to 101
// (--normalize scales any positive total to 100)".
std::string total_problem(float entry_total, const EntrySettings& settings);

// Why figures of an unusable total were rejected: "input rejected: the
// components add up to ...".
std::string unusable_total_message(float entry_total, const EntrySettings& settings);

using tervol::library_composition;
using tervol::volume_composition;

Evaluation evaluate(const EntryValues& entries, const EntrySettings& settings);

// The same, also writing the library's complete report of the calculation
// to `report` (a binary stream: its lines end in CR LF).
Evaluation evaluate(const EntryValues& entries, const EntrySettings& settings, std::ostream& report,
                    const tervol::ReportStamp& stamp);

} // namespace mncalc
