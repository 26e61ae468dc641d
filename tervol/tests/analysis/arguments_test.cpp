/*
 * Tests tervol::argument_problem, which returns an empty string when a value suits an Argument and
 * otherwise a message naming the argument, its allowed range and the value. One table probes each
 * range just inside and just outside its edges, with fractional, negative, NaN and infinite
 * values; a second test pins the exact message text.
 */
#include "tervol/analysis/arguments.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using tervol::Argument;

TEST(Arguments, RangesAtTheirEdges) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        Argument argument;
        double value;
        bool accepted;
    };
    // Edges checked here: samples are whole numbers 1 to 10000000, seed stops at 2^53 - 1 because
    // 9007199254740992 fails, jobs run 0 to 1024, and -0.0 counts as an uncertainty of zero while
    // -1e-30 fails.
    const Case cases[] = {
        {Argument::samples, 1, true},
        {Argument::samples, 10000000, true},
        {Argument::samples, 0, false},
        {Argument::samples, 10000001, false},
        {Argument::samples, 2.5, false},
        {Argument::seed, 0, true},
        {Argument::seed, 9007199254740991.0, true},
        {Argument::seed, 9007199254740992.0, false},
        {Argument::seed, -1, false},
        {Argument::jobs, 0, true},
        {Argument::jobs, 1024, true},
        {Argument::jobs, 1025, false},
        {Argument::jobs, 1e12, false},
        {Argument::scan_step, 0.001, true},
        {Argument::scan_step, 10, true},
        {Argument::scan_step, 0, false},
        {Argument::scan_step, 10.001, false},
        {Argument::sensitivity_step, 5, true},
        {Argument::sensitivity_step, -1, false},
        {Argument::sensitivity_step, 5.5, false},
        {Argument::target, -300, true},
        {Argument::target, nan, false},
        {Argument::target, inf, false},
        {Argument::uncertainty, 0, true},
        {Argument::uncertainty, -0.0, true},
        {Argument::uncertainty, -1e-30, false},
        {Argument::uncertainty, inf, false},
    };
    for (const Case& c : cases) {
        const std::string problem = tervol::argument_problem(c.argument, c.value, "x");
        EXPECT_EQ(problem.empty(), c.accepted) << c.value << ": " << problem;
    }
}

TEST(Arguments, TheMessageNamesTheArgumentItsRangeAndTheValue) {
    // The double here is about -0.10000000149, yet the expected text shows -0.1.
    EXPECT_EQ(
        tervol::argument_problem(Argument::scan_step, static_cast<float>(0.1f) * -1, "--scan-step"),
        "--scan-step must be above 0 and at most 10 percentage points, not -0.1");
    // This literal rounds to the double 2^64, which the message prints in full as
    // 18446744073709551616.
    EXPECT_EQ(tervol::argument_problem(Argument::seed, 18446744073709551615.0, "seed"),
              "seed must be a whole number from 0 to 9007199254740991 (2^53 - 1), not "
              "18446744073709551616");
    EXPECT_EQ(tervol::argument_problem(Argument::target, std::nan(""), "target"),
              "target must be a finite number, not nan");
}

} // namespace
