// The command line of mncalc uncertainty.
#pragma once

#include "cli/shared_options.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace mncalc {

struct UncertaintyOptions {
    GasArguments gas;
    BatchArguments batch;
    std::vector<std::string> uncertainties;    // --u NAME=VALUE [percentage points]
    std::optional<float> uncertainty_all;      // --u-all [percentage points]
    std::optional<float> uncertainty_relative; // --u-relative [% of each figure]
    unsigned samples = 10000;                  // --samples
    std::uint64_t seed = 1;
    bool json = false;
};

// Parses the arguments after "uncertainty" (argv[0] is "uncertainty"). Help
// and usage errors are printed here.
Parsed<UncertaintyOptions> parse_uncertainty(int argc, char** argv);

} // namespace mncalc
