// The command line of mncalc sensitivity.
#pragma once

#include "cli/shared_options.hpp"

namespace mncalc {

struct SensitivityOptions {
    GasArguments gas;
    bool json = false;
    float step = 0.5f; // --step [percentage points]
};

// Parses the arguments after "sensitivity" (argv[0] is "sensitivity"). Help
// and usage errors are printed here.
Parsed<SensitivityOptions> parse_sensitivity(int argc, char** argv);

} // namespace mncalc
