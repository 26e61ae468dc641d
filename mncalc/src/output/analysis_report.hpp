// How mncalc sensitivity and mncalc uncertainty show their answer: as text
// or as JSON.
#pragma once

#include "gas_evaluation.hpp"
#include "output/json_output.hpp"

#include "tervol/analysis/analysis.hpp"

#include <cstdint>
#include <ostream>
#include <string>

namespace mncalc {

// The methane number and status, then a table of the slopes in the unit of
// the figures, largest magnitude first.
void write_sensitivity_text(std::ostream& out, const tervol::Sensitivity& found,
                            const EntrySettings& settings);

std::string sensitivity_json(const tervol::Sensitivity& found, const EntrySettings& settings);

// The methane number and status, then mean, standard deviation, the 95 %
// interval and the share of samples whose status changed or that have no
// valid methane number.
void write_uncertainty_text(std::ostream& out, const tervol::Uncertainty& found,
                            std::uint64_t seed);

// `u`: the standard uncertainty of each component [percentage points].
std::string uncertainty_json(const tervol::Uncertainty& found, Unit unit, std::uint64_t seed,
                             const EntryValues& u);

} // namespace mncalc
