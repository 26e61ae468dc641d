/*
 * Checks the numeric arguments of the analyses against their allowed ranges. argument_from_name
 * turns a name into an Argument, range_of holds each argument's bounds together with the text that
 * describes them, and argument_problem tests a value against those bounds. It returns an empty
 * string when the value fits, and otherwise a message built from the caller's name, the range text
 * and value_text's rendering of the value.
 */
#include "tervol/analysis/arguments.hpp"

#include "tervol/analysis/analysis.hpp"
#include "tervol/text/number_text.hpp"

#include <cmath>
#include <cstdio>
#include <utility>

namespace tervol {

namespace {

// The low bound may be included or excluded, the high bound is always included, and `whole` also
// demands an integer value.
struct Range {
    double low;
    bool low_included;
    double high; // included
    bool whole;
    std::string_view text;
};

Range range_of(Argument argument) {
    constexpr double infinity = HUGE_VAL;
    switch (argument) {
    case Argument::samples:
        return {1.0, true, static_cast<double>(max_uncertainty_samples), true,
                "a whole number from 1 to 10000000"};
    case Argument::seed:
        return {0.0, true, max_seed, true, "a whole number from 0 to 9007199254740991 (2^53 - 1)"};
    case Argument::jobs:
        return {0.0, true, max_jobs, true, "a whole number from 0 (one per core) to 1024"};
    case Argument::scan_step:
        // Both step arguments exclude 0 at the low end, so a step of exactly 0 is rejected.
        return {0.0, false, 10.0, false, "above 0 and at most 10 percentage points"};
    case Argument::sensitivity_step:
        return {0.0, false, 5.0, false, "above 0 and at most 5 percentage points"};
    case Argument::target:
        // Infinite bounds accept every number here; argument_problem's isfinite test is what
        // rejects infinities.
        return {-infinity, true, infinity, false, "a finite number"};
    case Argument::uncertainty:
        return {0.0, true, infinity, false, "a finite number of at least 0 percentage points"};
    }
    // Reached only for a value outside the enumerators: 0 to 0 with an empty text.
    return {0.0, true, 0.0, false, ""};
}

// The value as a message shows it: a single-precision value (the front ends
// read most figures so) as its shortest text, large whole numbers in full.
std::string value_text(double value) {
    if (std::isnan(value)) {
        return "nan";
    }
    if (std::isinf(value)) {
        return value > 0 ? "inf" : "-inf";
    }
    // Example: 12.5 round-trips through float, so it gives its shortest text "12.5". 20000000 is
    // whole and at least 1e7, so it falls through and prints in full.
    if (static_cast<double>(static_cast<float>(value)) == value &&
        !(value == std::floor(value) && std::fabs(value) >= 1.0e7)) {
        std::string text;
        append_shortest(text, static_cast<float>(value));
        return text;
    }
    char buffer[40];
    // Whole values below 1e21 print without an exponent; any other value gets 17 significant
    // digits, which is enough to tell any two doubles apart.
    const bool whole = value == std::floor(value) && std::fabs(value) < 1.0e21;
    std::snprintf(buffer, sizeof buffer, whole ? "%.0f" : "%.17g", value);
    return buffer;
}

} // namespace

std::optional<Argument> argument_from_name(std::string_view name) {
    constexpr std::pair<std::string_view, Argument> names[] = {
        {"samples", Argument::samples},
        {"seed", Argument::seed},
        {"jobs", Argument::jobs},
        {"scan_step", Argument::scan_step},
        {"sensitivity_step", Argument::sensitivity_step},
        {"target", Argument::target},
        {"uncertainty", Argument::uncertainty},
    };
    for (const auto& [known, argument] : names) {
        if (known == name) {
            return argument;
        }
    }
    return std::nullopt;
}

std::string_view argument_range(Argument argument) {
    return range_of(argument).text;
}

std::string argument_problem(Argument argument, double value, std::string_view name) {
    const Range range = range_of(argument);
    const bool above_low = range.low_included ? value >= range.low : value > range.low;
    // NaN fails every comparison, so it is never inside. A whole-number argument rejects 2.5
    // through the floor test.
    const bool inside = above_low && value <= range.high && std::isfinite(value) &&
                        (!range.whole || value == std::floor(value));
    if (inside) {
        return {};
    }
    // Example: jobs at 2000 gives "jobs must be a whole number from 0 (one per core) to 1024, not
    // 2000".
    return std::string(name) + " must be " + std::string(range.text) + ", not " + value_text(value);
}

} // namespace tervol
