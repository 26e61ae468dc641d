// The ranges of the analyses' arguments as every front end takes them: one
// check and one message, the front end naming the argument its own way
// ("--samples", "samples", "Samples").
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tervol {

enum class Argument {
    samples,          // uncertainty samples
    seed,             // uncertainty seed
    jobs,             // threads or jobs; 0 for one per core
    scan_step,        // blend limit scan step [percentage points]
    sensitivity_step, // sensitivity half-width [percentage points]
    target,           // blend target methane number
    uncertainty,      // a standard uncertainty [percentage points]
};

// The largest seed: every seed up to it is a whole number that JavaScript's
// numbers (doubles) and a text of digits carry exactly.
inline constexpr double max_seed = 9007199254740991.0; // 2^53 - 1
inline constexpr double max_jobs = 1024.0;

// "samples", "seed", "jobs", "scan_step", "sensitivity_step", "target",
// "uncertainty": the names of the arguments where a front end needs them.
std::optional<Argument> argument_from_name(std::string_view name);

// The range as help texts write it: "1 to 10000000", "above 0 and at most 10".
std::string_view argument_range(Argument argument);

// Empty when `value` lies in the argument's range (and is a whole number
// where one is asked for); else "NAME must be RANGE, not VALUE".
std::string argument_problem(Argument argument, double value, std::string_view name);

} // namespace tervol
