// The admixture of `mncalc blend --with`.
#pragma once

#include "gas_evaluation.hpp"

#include "tervol/calculation/calculation.hpp"

#include <string>
#include <vector>

namespace mncalc {

struct AdmixtureOrError {
    tervol::Composition composition{}; // volume percent, scaled to 100
    std::string error;                 // empty when the admixture is usable
};

// NAME=VALUE pairs in the unit of the base gas (scaled to 100 like it), or
// the single word "biogas" (CH4 60, CO2 40 volume percent).
AdmixtureOrError read_admixture(const std::vector<std::string>& with,
                                const EntrySettings& settings);

} // namespace mncalc
