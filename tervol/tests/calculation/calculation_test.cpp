/*
 * Tests tervol::calculate, which turns a Composition of per-slot percentages into a Result with
 * the methane number, the inert-free methane number, a status code, the participating groups, the
 * iteration count and the gas properties. Most tests are tables of gases built with gas() and
 * compared after rounded() to the digits of published figures, with describe() labelling a failing
 * row. Others record each optimisation step through an IterationObserver, write a report with
 * calculate_with_report, and call calculate from eight threads at once to demand bit-identical
 * results. Status -1 marks a rejected input; statuses of 10 and above carry the high-hydrocarbon
 * flag on a base status of 0 to 4.
 */
#include "tervol/calculation/calculation.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <sstream>
#include <thread>
#include <vector>

namespace {

using tervol::Composition;

using tervol::slot::CO, tervol::slot::C4H6, tervol::slot::C2H4, tervol::slot::C3H6,
    tervol::slot::H2S, tervol::slot::H2, tervol::slot::C3H8, tervol::slot::C2H6,
    tervol::slot::C4H10, tervol::slot::CH4, tervol::slot::CxHy, tervol::slot::C5H12,
    tervol::slot::N2, tervol::slot::CO2, tervol::slot::O2, tervol::slot::H2O;

using Gas = std::vector<std::pair<int, float>>;

// Slots not listed stay 0 because the Composition is value-initialised; a slot listed twice keeps
// its last value.
Composition gas(const Gas& slots) {
    Composition c{};
    for (auto [slot, value] : slots) {
        c[static_cast<std::size_t>(slot)] = value;
    }
    return c;
}

// Rounds half away from zero at the given decimals, e.g. rounded(56.37094, 4) scales to 563709.4,
// rounds to 563709 and divides back to 56.3709, so a comparison holds to exactly the printed
// digits of a published table.
double rounded(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}

// Each pair prints as the slot index, "=" and the value with six decimals, followed by a space.
std::string describe(const Gas& slots) {
    std::string text;
    for (auto [slot, value] : slots) {
        text += std::to_string(slot) + "=" + std::to_string(value) + " ";
    }
    return text;
}

TEST(SumCheck, BandOfOneAroundHundred) {
    struct Case {
        float ch4;
        bool accepted;
    };
    // The slots must sum to between 99 and 101 inclusive: 98.99 and 101.01 just miss, and an
    // all-zero gas is rejected like any other sum outside the band.
    const Case cases[] = {
        {99.0f, true}, {101.0f, true}, {98.99f, false}, {101.01f, false}, {0.0f, false}};
    for (const Case& c : cases) {
        const auto r = tervol::calculate(gas({{CH4, c.ch4}}));
        EXPECT_EQ(r.accepted, c.accepted) << c.ch4;
        if (!c.accepted) {
            EXPECT_EQ(r.status, -1);
            EXPECT_EQ(r.methane_number, 0.0f);
            EXPECT_EQ(r.methane_number_inert_free, 0.0f);
        }
    }
}

// Published whole-calculation results: methane number and inert-free methane
// number to two decimals, and the status code.
TEST(Calculation, PublishedResults) {
    struct Case {
        Gas gas;
        double mn, mn_inert_free;
        int status;
    };
    // The CO2 rows show the two results parting: 50 % CO2 raises the methane number to 149.25,
    // while the inert-free value stays at the 99.19 of pure methane. Status 4 comes with pure H2S
    // and with 70 % CO2, 3 with half CO, 1 with 20 or 30 % methane in nitrogen, and 10 with 4 %
    // CxHy.
    const Case cases[] = {
        {{{CH4, 100}}, 99.19, 99.19, 0},
        {{{C2H6, 100}}, 43.63, 43.63, 0},
        {{{C4H10, 100}}, 10.25, 10.25, 0},
        {{{C2H4, 100}}, 14.95, 14.95, 0},
        {{{C3H6, 100}}, 18.63, 18.63, 0},
        {{{CO, 100}}, 75.00, 75.00, 0},
        {{{H2S, 100}}, 29.79, 29.79, 4},
        {{{CH4, 90}, {C2H6, 10}}, 79.62, 79.62, 0},
        {{{CH4, 70}, {C3H8, 30}}, 46.66, 46.66, 0},
        {{{CH4, 90}, {C2H4, 10}}, 72.13, 72.13, 0},
        {{{CH4, 90}, {C3H6, 10}}, 55.42, 55.42, 0},
        {{{CH4, 95}, {H2S, 5}}, 62.70, 62.70, 0},
        {{{CH4, 90}, {C4H6, 10}}, 51.03, 51.03, 0},
        {{{CH4, 50}, {CO, 20}, {H2, 30}}, 64.84, 64.84, 0},
        {{{H2, 50}, {C3H8, 50}}, 29.18, 29.18, 0},
        {{{CH4, 70}, {H2, 10}, {C2H6, 10}, {C3H8, 10}}, 56.37, 56.37, 0},
        {{{CH4, 75},
          {C2H6, 10},
          {C3H8, 7},
          {C4H10, 3},
          {CxHy, 1},
          {C5H12, 1},
          {H2, 1},
          {N2, 1},
          {CO2, 1}},
         43.53,
         42.65,
         0},
        {{{CH4, 90}, {C2H6, 6}, {CxHy, 4}}, 33.91, 33.91, 10},
        {{{CH4, 50}, {CO, 50}}, 87.09, 87.09, 3},
        {{{CH4, 50}, {CO2, 50}}, 149.25, 99.19, 0},
        {{{CH4, 30}, {CO2, 70}}, 171.74, 99.19, 4},
        {{{CH4, 20}, {N2, 80}}, 99.19, 99.19, 1},
        {{{CH4, 80}, {N2, 15}, {O2, 5}}, 99.19, 99.19, 0},
        {{{CH4, 95}, {H2O, 5}}, 99.19, 99.19, 0},
        {{{CH4, 30}, {N2, 70}}, 99.19, 99.19, 1},
    };
    for (const Case& c : cases) {
        const auto r = tervol::calculate(gas(c.gas));
        EXPECT_DOUBLE_EQ(rounded(r.methane_number, 2), c.mn) << describe(c.gas);
        EXPECT_DOUBLE_EQ(rounded(r.methane_number_inert_free, 2), c.mn_inert_free)
            << describe(c.gas);
        EXPECT_EQ(r.status, c.status) << describe(c.gas);
    }
}

TEST(Calculation, IterationCounts) {
    struct Case {
        Gas gas;
        int iterations;
    };
    // Pure methane settles after one iteration; the four-component gas needs ten, the same ten
    // rows as the published trace below.
    const Case cases[] = {
        {{{CH4, 100}}, 1},
        {{{CH4, 90}, {C2H6, 10}}, 5},
        {{{CH4, 70}, {H2, 10}, {C2H6, 10}, {C3H8, 10}}, 10},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(tervol::calculate(gas(c.gas)).iterations, c.iterations) << describe(c.gas);
    }
}

// Keeps a copy of every trace handed to on_iteration, in call order, so the test can index them by
// iteration.
struct Recorder : tervol::IterationObserver {
    std::vector<tervol::IterationTrace> traces;
    void on_iteration(const tervol::IterationTrace& t) override { traces.push_back(t); }
};

// Published trace of 70 % CH4, 10 % H2, 10 % C2H6, 10 % C3H8: mean, mean
// absolute deviation and the methane numbers of groups 1, 4 and 5.
TEST(Optimisation, PublishedIterationTable) {
    // Columns: mean methane number, mean absolute deviation, then the methane numbers of groups 1,
    // 4 and 5, which are indices 0, 3 and 4 of group_methane_number. The deviation falls from
    // 4.8067 to 0.0001 over the ten rows.
    const double table[10][5] = {
        {58.3878, 4.8067, 65.5979, 54.9737, 54.5918}, {57.0799, 1.2800, 58.8282, 55.2135, 57.2440},
        {56.5826, 0.4308, 57.2200, 56.1564, 56.3660}, {56.4203, 0.1343, 56.6184, 56.4006, 56.2305},
        {56.3902, 0.0493, 56.4630, 56.3766, 56.3273}, {56.3761, 0.0133, 56.3956, 56.3727, 56.3588},
        {56.3724, 0.0038, 56.3780, 56.3714, 56.3674}, {56.3713, 0.0011, 56.3730, 56.3711, 56.3699},
        {56.3710, 0.0003, 56.3715, 56.3710, 56.3706}, {56.3709, 0.0001, 56.3711, 56.3709, 56.3708},
    };
    Recorder recorder;
    // Passing the recorder as the second argument makes calculate report each iteration to it.
    const auto r = tervol::calculate(gas({{CH4, 70}, {H2, 10}, {C2H6, 10}, {C3H8, 10}}), &recorder);
    ASSERT_EQ(recorder.traces.size(), 10u);
    for (int it = 0; it < 10; ++it) {
        const auto& t = recorder.traces[static_cast<std::size_t>(it)];
        // Traces number their iterations from 1, so row it holds iteration it + 1.
        EXPECT_EQ(t.iteration, it + 1);
        EXPECT_DOUBLE_EQ(rounded(t.mean_methane_number, 4), table[it][0]) << "iteration " << it + 1;
        EXPECT_DOUBLE_EQ(rounded(t.mean_absolute_deviation, 4), table[it][1]) << it + 1;
        EXPECT_DOUBLE_EQ(rounded(t.group_methane_number[0], 4), table[it][2]) << it + 1;
        EXPECT_DOUBLE_EQ(rounded(t.group_methane_number[3], 4), table[it][3]) << it + 1;
        EXPECT_DOUBLE_EQ(rounded(t.group_methane_number[4], 4), table[it][4]) << it + 1;
        // Groups never evaluated keep their start value.
        EXPECT_EQ(t.group_methane_number[1], -100.0f);
    }
    EXPECT_DOUBLE_EQ(rounded(r.methane_number, 4), 56.3709);
    // The three groups agree to within 0.001.
    ASSERT_EQ(r.group_count, 3);
    // Only the first group_count entries of groups are filled; each of the others is held against
    // the first.
    for (int i = 1; i < 3; ++i) {
        EXPECT_NEAR(r.groups[static_cast<std::size_t>(i)].methane_number,
                    r.groups[0].methane_number, 0.001);
    }
}

// Published group report of 90 % CH4 with 10 % C2H6: groups 1 and 4.
TEST(Optimisation, PublishedGroupReport) {
    const auto r = tervol::calculate(gas({{CH4, 90}, {C2H6, 10}}));
    ASSERT_EQ(r.group_count, 2);
    struct Expected {
        int group;
        double mn, share, p1, p2, p3;
    };
    // share is the group's part of the gas, and position_share splits the group over its three
    // positions, e.g. group 1 holds 89.463 at position 1 and 10.537 at position 3, together 100.
    // The inert-free result 79.61645 lies between the two group values 79.61648 and 79.61642.
    const Expected expected[] = {
        {1, 79.61648, 48.914, 89.463, 0.000, 10.537},
        {4, 79.61642, 51.086, 90.515, 9.485, 0.000},
    };
    for (int i = 0; i < 2; ++i) {
        const auto& g = r.groups[static_cast<std::size_t>(i)];
        const auto& e = expected[i];
        EXPECT_EQ(g.group, e.group);
        EXPECT_DOUBLE_EQ(rounded(g.methane_number, 5), e.mn);
        EXPECT_DOUBLE_EQ(rounded(g.share, 3), e.share);
        EXPECT_DOUBLE_EQ(rounded(g.position_share[0], 3), e.p1);
        EXPECT_DOUBLE_EQ(rounded(g.position_share[1], 3), e.p2);
        EXPECT_DOUBLE_EQ(rounded(g.position_share[2], 3), e.p3);
        EXPECT_FALSE(g.extrapolated);
    }
    EXPECT_DOUBLE_EQ(rounded(r.methane_number_inert_free, 5), 79.61645);
    EXPECT_DOUBLE_EQ(rounded(r.inert.methane_number_pure_methane, 5), 99.99795);
}

// Which groups take part: the selection and the first apportionment.
TEST(Apportionment, ParticipatingGroups) {
    struct Case {
        Gas gas;
        std::vector<int> groups;
    };
    const Case cases[] = {
        {{{CH4, 100}}, {1}},               // ten tied groups: the first wins
        {{{CH4, 90}, {C2H6, 10}}, {1, 4}}, // ethane chooses 1, then 4 in pass 2
        {{{CO, 100}}, {14}},               // weight 100 ends the selection at once
        {{{CH4, 50}, {CO, 50}}, {1, 14}},  // nothing to move between them
        {{{CH4, 90}, {C4H6, 10}}, {6, 7}}, // butadiene takes part as butane
        {{{H2S, 100}}, {10}},
    };
    for (const Case& c : cases) {
        const auto r = tervol::calculate(gas(c.gas));
        std::vector<int> groups;
        for (int i = 0; i < r.group_count; ++i) {
            groups.push_back(r.groups[static_cast<std::size_t>(i)].group);
        }
        EXPECT_EQ(groups, c.groups) << describe(c.gas);
    }
    // Pure methane falls wholly to group 1, and within it wholly to position 1.
    const auto methane = tervol::calculate(gas({{CH4, 100}}));
    EXPECT_EQ(methane.groups[0].share, 100.0f);
    EXPECT_EQ(methane.groups[0].position_share[0], 100.0f);
}

TEST(Assessment, TargetMissAndExtrapolation) {
    // Pure H2S: group 10 holds at most 40 % H2S, so 40 of the target 100.
    const auto r = tervol::calculate(gas({{H2S, 100}}));
    ASSERT_EQ(r.target_miss_count, 1);
    EXPECT_EQ(r.target_misses[0].slot, H2S + 1); // slot numbers count from 1
    EXPECT_EQ(r.target_misses[0].target_share, 100.0f);
    // An apportioned 40 against a target share of 100 is the miss, and the single group is then
    // marked extrapolated.
    EXPECT_DOUBLE_EQ(rounded(r.target_misses[0].apportioned_total, 1), 40.0);
    EXPECT_TRUE(r.groups[0].extrapolated);
}

TEST(Apportionment, HighHydrocarbonFlag) {
    struct Case {
        Gas gas;
        bool flag;
    };
    // The flag appears with CxHy alone at 4, with CxHy and C5H12 at 2.6 each, and with 3.5 C5H12
    // plus 0.5 ethane, but not with CxHy and C5H12 at 2 each.
    const Case cases[] = {
        {{{CH4, 96}, {CxHy, 4}}, true},
        {{{CH4, 94.8f}, {CxHy, 2.6f}, {C5H12, 2.6f}}, true}, // through the sum
        {{{CH4, 96}, {CxHy, 2}, {C5H12, 2}}, false},
        {{{CH4, 96}, {C5H12, 3.5f}, {C2H6, 0.5f}}, true},
        // Shares of the nitrogen-free gas: 3 % CxHy in a gas half nitrogen is 6 %.
        {{{CH4, 47}, {CxHy, 3}, {N2, 50}}, true},
    };
    for (const Case& c : cases) {
        const auto r = tervol::calculate(gas(c.gas));
        EXPECT_EQ(r.high_hydrocarbons, c.flag) << describe(c.gas);
        // The flag also shows in the status, as 10 added to the base status.
        EXPECT_EQ(r.status >= 10, c.flag) << describe(c.gas);
    }
}

TEST(InputPreparation, AirNitrogenAndNormalisation) {
    // Oxygen brings 3.7259 times its volume of nitrogen; nitrogen never
    // becomes negative; the rest is scaled to 100.
    const float pure_methane = tervol::calculate(gas({{CH4, 100}})).methane_number;
    // In both gases the air nitrogen, 5 × 3.7259 = 18.63, exceeds the nitrogen given (0 and 15),
    // so nitrogen ends at 0 and the methane scales to 100 alone.
    for (const Gas& g : {Gas{{CH4, 95}, {O2, 5}}, Gas{{CH4, 80}, {N2, 15}, {O2, 5}}}) {
        const auto r = tervol::calculate(gas(g));
        EXPECT_EQ(r.methane_number, pure_methane) << describe(g);
        EXPECT_EQ(r.inert.n2, 0.0f) << describe(g);
        EXPECT_EQ(r.inert.combustible, 100.0f) << describe(g);
    }
    // 80 CH4, 19 N2, 1 O2: 3.7259 air nitrogen, factor 100 / 95.2741.
    const auto r = tervol::calculate(gas({{CH4, 80}, {N2, 19}, {O2, 1}}));
    EXPECT_NEAR(r.inert.combustible, 80.0 * 1.049603, 1e-4);
    // The nitrogen left is 19 - 3.7259 = 15.2741, scaled by the same factor as the methane.
    EXPECT_NEAR(r.inert.n2, 15.2741 * 1.049603, 1e-4);
    // 60 CH4 + 39.5 CO2 is accepted (sum 99.5) and scaled by 100 / 99.5.
    const auto co2 = tervol::calculate(gas({{CH4, 60}, {CO2, 39.5f}}));
    EXPECT_TRUE(co2.accepted);
    EXPECT_NEAR(co2.inert.co2, 39.5 / 0.995, 1e-4);
    // 60 + 38.9 = 98.9 falls below the band, so this gas is rejected with status -1.
    EXPECT_EQ(tervol::calculate(gas({{CH4, 60}, {CO2, 38.9f}})).status, -1);
}

// Inert gases, water or oxygen alone: accepted with status 0 and zeros, as
// the entries return them, but no methane number to show.
TEST(InputPreparation, NoCombustiblePart) {
    for (const Gas& g : {Gas{{N2, 50}, {CO2, 50}}, Gas{{N2, 100}}, Gas{{CO2, 100}}, Gas{{H2O, 100}},
                         Gas{{O2, 100}}}) {
        const auto r = tervol::calculate(gas(g));
        EXPECT_TRUE(r.accepted) << describe(g);
        // Accepted but not calculated is what sets a gas with no combustible part apart from a
        // rejected one.
        EXPECT_FALSE(r.calculated) << describe(g);
        EXPECT_EQ(r.status, 0) << describe(g);
        EXPECT_EQ(r.methane_number, 0.0f);
        EXPECT_EQ(r.methane_number_inert_free, 0.0f);
        EXPECT_GT(r.properties.density, 0.0f) << describe(g);
        EXPECT_TRUE(tervol::nothing_combustible(r)) << describe(g);
        EXPECT_FALSE(tervol::has_methane_number(r)) << describe(g);
        EXPECT_FALSE(tervol::valid_methane_number(r)) << describe(g);
    }
    const auto methane = tervol::calculate(gas({{CH4, 100}}));
    EXPECT_TRUE(tervol::has_methane_number(methane));
    EXPECT_FALSE(tervol::nothing_combustible(methane));
    // A rejected gas (sum 50) neither has a methane number nor counts as having nothing
    // combustible.
    const auto rejected = tervol::calculate(gas({{CO2, 50}}));
    EXPECT_FALSE(tervol::has_methane_number(rejected));
    EXPECT_FALSE(tervol::nothing_combustible(rejected));
}

// A gas that leaves nothing to rate, or whose calculation runs out of the
// float range, has no result: status 4, both methane numbers 0, and the
// report says so. It never is "valid" with a methane number that is NaN.
TEST(InputPreparation, NoFiniteMethaneNumberIsNoValidResult) {
    struct Case {
        const char* what;
        Gas gas;
        bool calculated;
    };
    const Case cases[] = {
        {"a trace of methane in air: the air nitrogen takes all N2, the rest rounds to 0",
         {{CH4, 1e-6f}, {N2, 78}, {O2, 22}},
         false},
        {"negative CO2 cancels the combustible part", {{CH4, 10}, {CO2, -20}, {H2O, 110}}, false},
        {"a combustible part so small that scaling it to 100 overflows",
         {{H2, 2.2930301e-37f}, {O2, 7.96398161e-18f}, {H2O, 100}},
         true},
    };
    for (const Case& c : cases) {
        std::ostringstream report(std::ios::binary);
        // The report goes to a string stream, and the search below includes the carriage-return
        // and line-feed ending of the expected line.
        const auto r = tervol::calculate_with_report(gas(c.gas), report, tervol::ReportStamp{});
        EXPECT_EQ(r.status, 4) << c.what;
        // Among these cases, calculated is true only for the overflow gas: the calculation ran,
        // but its result was not finite.
        EXPECT_EQ(r.calculated, c.calculated) << c.what;
        EXPECT_TRUE(r.no_finite_result) << c.what;
        EXPECT_FALSE(tervol::has_methane_number(r)) << c.what;
        EXPECT_FALSE(tervol::nothing_combustible(r)) << c.what;
        EXPECT_EQ(r.methane_number, 0.0f) << c.what;
        EXPECT_EQ(r.methane_number_inert_free, 0.0f) << c.what;
        EXPECT_EQ(r.lambda1_methane_number, 0.0f) << c.what;
        EXPECT_NE(report.str().find(" KEINE GUELTIGE METHANZAHL-BERECHNUNG !\r\n"),
                  std::string::npos)
            << c.what;
    }
}

TEST(InputPreparation, InertFreeResultIgnoresNitrogen) {
    // Without CxHy and C5H12, adding nitrogen changes only the lambda-1 value.
    const auto lean = tervol::calculate(gas({{CH4, 90}, {C2H6, 10}}));
    // 72, 8 and 20 are the 90/10 gas at 80 % with nitrogen added, so the combustible part is the
    // same gas.
    const auto diluted = tervol::calculate(gas({{CH4, 72}, {C2H6, 8}, {N2, 20}}));
    EXPECT_NEAR(diluted.methane_number, lean.methane_number, 1e-4);
    EXPECT_NEAR(diluted.methane_number_inert_free, lean.methane_number_inert_free, 1e-4);
    EXPECT_NE(diluted.lambda1_methane_number, lean.lambda1_methane_number);
}

// Published gas properties.
TEST(GasProperties, PublishedValues) {
    struct Case {
        Gas gas;
        double heating_value, air, density, real_gas_factor, gas_constant, kappa;
    };
    const Case cases[] = {
        // heating value rounded to 0 decimals, air 2, density 3, Z 3, R 1, kappa 2
        {{{CH4, 100}}, 50030, 17.24, 0.717, 0.998, 518.3, 1.31},
        {{{N2, 100}}, 0, 0, 1.250, 1.000, 296.8, 1.40},
        {{{H2, 100}}, 119953, 34.31, 0.090, 1.001, 4124.5, 1.41},
        {{{CH4, 60}, {CO2, 40}}, 17636, 6.08, 1.222, 0.995, 305.0, 1.30},
        {{{CH4, 90}, {C2H6, 10}}, 49593, 17.04, 0.782, 0.996, 476.3, 1.29},
    };
    for (const Case& c : cases) {
        const auto p = tervol::calculate(gas(c.gas)).properties;
        EXPECT_DOUBLE_EQ(rounded(p.heating_value, 0), c.heating_value) << describe(c.gas);
        EXPECT_DOUBLE_EQ(rounded(p.air_requirement, 2), c.air) << describe(c.gas);
        EXPECT_DOUBLE_EQ(rounded(p.density, 3), c.density) << describe(c.gas);
        EXPECT_DOUBLE_EQ(rounded(p.real_gas_factor, 3), c.real_gas_factor) << describe(c.gas);
        EXPECT_DOUBLE_EQ(rounded(p.gas_constant, 1), c.gas_constant) << describe(c.gas);
        EXPECT_DOUBLE_EQ(rounded(p.isentropic_exponent, 2), c.kappa) << describe(c.gas);
    }
    // The volumetric values are held to within half a unit in the fourth decimal.
    const auto methane = tervol::calculate(gas({{CH4, 100}})).properties;
    EXPECT_NEAR(methane.volumetric_heating_value, 9.9708, 5e-5);
    EXPECT_NEAR(methane.volumetric_air_requirement, 9.5681, 5e-5);
    // Oxygen counts -1 in the air requirement.
    EXPECT_LT(tervol::calculate(gas({{CH4, 95}, {O2, 5}})).properties.air_requirement,
              tervol::calculate(gas({{CH4, 100}})).properties.air_requirement);
}

// Compares the stored bits, so 0.0 and -0.0 differ and the same NaN matches itself, neither of
// which == would give.
bool same_bits(float a, float b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST(Calculation, ThreadsGiveBitIdenticalResults) {
    std::vector<Composition> gases;
    // H2 runs through 0 to 15 and C3H8 through 0 to 6, methane taking the rest, so with ethane and
    // CO2 at 10 each gas sums to 100.
    for (int i = 0; i < 64; ++i) {
        const float h2 = static_cast<float>(i % 16);
        const float c3 = static_cast<float>(i % 7);
        gases.push_back(gas({{CH4, 80.0f - h2 - c3}, {H2, h2}, {C3H8, c3}, {C2H6, 10}, {CO2, 10}}));
    }
    // The reference results come from this thread before any worker starts.
    std::vector<tervol::Result> expected;
    for (const auto& g : gases) {
        expected.push_back(tervol::calculate(g));
    }
    std::vector<std::thread> threads;
    // Each thread counts into its own element, so no two workers write the same int.
    std::vector<int> mismatches(8, 0);
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&, t] {
            for (int round = 0; round < 20; ++round) {
                for (std::size_t i = 0; i < gases.size(); ++i) {
                    // Thread t starts 7 × t gases along the list, so the threads work on different
                    // gases at the same moment.
                    const auto& g = gases[(i + static_cast<std::size_t>(t) * 7) % gases.size()];
                    const auto& e = expected[(i + static_cast<std::size_t>(t) * 7) % gases.size()];
                    const auto r = tervol::calculate(g);
                    // Besides the bits of both methane numbers, status and iteration count must
                    // match as well.
                    if (!same_bits(r.methane_number, e.methane_number) ||
                        !same_bits(r.methane_number_inert_free, e.methane_number_inert_free) ||
                        r.status != e.status || r.iterations != e.iterations) {
                        ++mismatches[static_cast<std::size_t>(t)];
                    }
                }
            }
        });
    }
    for (auto& th : threads) {
        th.join();
    }
    for (int m : mismatches) {
        EXPECT_EQ(m, 0);
    }
}

// Any value in any slot gives a defined status and never hangs or crashes.
TEST(Calculation, HostileInputGivesDefinedStatus) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const float denormal = std::numeric_limits<float>::denorm_min();
    const float huge = std::numeric_limits<float>::max();
    struct Case {
        Gas gas;
        int status; // -2: any defined status
    };
    // NaN or infinity in any slot gives -1; inf and -inf together sum to NaN and are rejected too.
    // Huge cancelling values, negative or denormal figures and gases of one unusual component need
    // only some defined status.
    const Case cases[] = {
        {{{CH4, nan}}, -1},
        {{{CH4, 100}, {H2, nan}}, -1},
        {{{CH4, inf}}, -1},
        {{{CH4, inf}, {H2, -inf}}, -1},
        {{{CH4, huge}, {C2H6, -huge}, {H2, 100}}, -2},
        {{{CH4, 150}, {C2H6, -50}}, -2},
        {{{CH4, 100}, {CO2, -100}, {N2, 100}}, -2},
        {{{CH4, -20}, {N2, 120}}, -2},
        {{{CH4, 100}, {H2, denormal}, {C2H6, denormal}}, -2},
        {{{CH4, denormal}, {N2, 100}}, -2},
        {{{C4H6, 100}}, -2},
        {{{CxHy, 100}}, -2},
        {{{O2, 100}}, 0},
    };
    for (const Case& c : cases) {
        const auto r = tervol::calculate(gas(c.gas));
        if (c.status == -2) {
            // Strips the added 10 of the high-hydrocarbon flag, so that the base status can be
            // checked to lie in 0 to 4.
            const int base = r.status >= 10 ? r.status - 10 : r.status;
            EXPECT_TRUE(r.status == -1 || (base >= 0 && base <= 4)) << describe(c.gas);
        } else {
            EXPECT_EQ(r.status, c.status) << describe(c.gas);
        }
        // Every case must finish within 1000 iterations and leave both methane numbers finite,
        // whatever its status.
        EXPECT_LE(r.iterations, 1000);
        EXPECT_TRUE(std::isfinite(r.methane_number)) << describe(c.gas);
        EXPECT_TRUE(std::isfinite(r.methane_number_inert_free)) << describe(c.gas);
    }
}

} // namespace
