// The command line of mncalc blend: the admixture limit, or the curve.
#pragma once

#include "cli/shared_options.hpp"

#include <string>
#include <vector>

namespace mncalc {

struct BlendOptions {
    GasArguments gas; // the base gas
    BatchArguments batch;
    std::vector<std::string> admixture; // --with: NAME=VALUE pairs, or "biogas"
    float target = 0.0f;                // methane number to keep (or reach, with --raise)
    bool raise = false;
    bool sweep = false;
    float sweep_from = 0.0f, sweep_to = 0.0f, sweep_step = 0.0f; // --sweep FROM:TO:STEP [%]
    float scan_step = 0.25f;                                     // --scan-step [percentage points]
};

// Parses the arguments after "blend" (argv[0] is "blend"). Help and usage
// errors are printed here.
Parsed<BlendOptions> parse_blend(int argc, char** argv);

} // namespace mncalc
