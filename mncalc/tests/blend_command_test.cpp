// End-to-end: mncalc blend.
#include "json_reading.hpp"
#include "run_mncalc.hpp"

#include "tervol/analysis/blend.hpp"
#include "tervol/composition/composition.hpp"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

using mncalc_test::as_float;
using mncalc_test::parse_csv;
using mncalc_test::run_mncalc;

// True when part occurs anywhere in text. The tests check output by such substrings, so the lines
// around them and the rest of the layout may change without failing a test.
bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Builds a composition from slot and value pairs on a value-initialised, all-zero composition, so
// unlisted components stay 0; a slot given twice keeps its last value.
tervol::Composition gas(std::initializer_list<std::pair<std::size_t, float>> figures) {
    tervol::Composition composition{};
    for (auto [slot, value] : figures) {
        composition[slot] = value;
    }
    return composition;
}

using tervol::slot::H2, tervol::slot::C3H8, tervol::slot::C2H6, tervol::slot::C4H10,
    tervol::slot::CH4, tervol::slot::N2, tervol::slot::CO2;

// The same gas twice, as command-line arguments and as a library composition. The tests compare
// the command's output with library calls on north_sea_gas, so the two lists must stay in step.
const std::vector<std::string> north_sea = {"CH4=88.7", "C2H6=6.7", "C3H8=1.5", "N2=0.8",
                                            "CO2=2.3"};
const tervol::Composition north_sea_gas =
    gas({{CH4, 88.7f}, {C2H6, 6.7f}, {C3H8, 1.5f}, {N2, 0.8f}, {CO2, 2.3f}});

// Appends more to a copy of first, so calls can be nested to build an argument list;
// args(args({"blend"}, north_sea), {"--with", "H2=100"}) gives blend, the five north_sea figures,
// then --with H2=100.
std::vector<std::string> args(std::vector<std::string> first,
                              const std::vector<std::string>& more) {
    first.insert(first.end(), more.begin(), more.end());
    return first;
}

// Rounds to three decimals, as the command prints its limits, so a library result can be compared
// as text; 12.3456f gives "12.346". The cast makes the promotion to double that %f expects
// explicit.
std::string three_decimals(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", static_cast<double>(value));
    return text;
}

// The expected limit comes from tervol::blend_limit on the same two gases, so the check follows
// the library rather than a fixed number. The ASSERT stops the test when the library's kind is not
// inside, because the expected text would then not apply.
TEST(Blend, HydrogenLimitOfAPipelineGas) {
    const auto run =
        run_mncalc(args(args({"blend"}, north_sea), {"--with", "H2=100", "--target", "70"}));
    EXPECT_EQ(run.exit_code, 0) << run.err;
    const auto limit = tervol::blend_limit(north_sea_gas, gas({{H2, 100.0f}}), 70.0f);
    ASSERT_EQ(limit.kind, tervol::LimitKind::inside);
    // The labels are padded with spaces to one column width, so the exact spacing is part of what
    // is checked.
    EXPECT_TRUE(contains(run.out, "Admixture limit            " +
                                      three_decimals(limit.limit_percent) +
                                      " volume % of the blend"))
        << run.out;
    EXPECT_TRUE(contains(run.out, "Limit kind                 inside\n")) << run.out;
    EXPECT_TRUE(contains(run.out, "Status at limit            0: valid methane number")) << run.out;
}

TEST(Blend, KindsRaiseBiogasAndUnitsInTheText) {
    struct Case {
        std::vector<std::string> arguments;
        std::string shown;
    };
    // Each case gives its arguments and a piece of text the report must contain. With --raise and
    // pure methane, a target of 75 gives a limit inside, while 60 is already met by the base. The
    // named biogas admixture keeps 70 on its own. Hydrogen into a base of 30 % propane reports
    // 0.000, because the base itself is below 70.
    const Case cases[] = {
        {{"blend", "CH4=84", "C2H6=10", "C3H8=4.5", "C4H10=1.5", "--with", "CH4=100", "--target",
          "75", "--raise"},
         "Limit kind                 inside\n"},
        {{"blend", "CH4=84", "C2H6=10", "C3H8=4.5", "C4H10=1.5", "--with", "CH4=100", "--target",
          "60", "--raise"},
         "base_meets_target: the base gas already reaches 60"},
        {{"blend", "CH4=90", "C2H6=10", "--with", "biogas", "--target", "70"},
         "never_below_target: even the admixture alone keeps 70"},
        {{"blend", "CH4=70", "C3H8=30", "--with", "H2=100", "--target", "70"},
         "Admixture limit            0.000 volume % of the blend\nLimit kind                 "
         "base_below_target: the base gas itself is below 70"},
    };
    for (const Case& c : cases) {
        const auto run = run_mncalc(c.arguments);
        EXPECT_EQ(run.exit_code, 0) << run.err;
        EXPECT_TRUE(contains(run.out, c.shown)) << run.out;
    }
    // Mass percent applies to the base and the admixture alike.
    const auto in_mass = run_mncalc({"blend", "--unit", "mass", "CH4=90", "C2H6=10", "--with",
                                     "CH4=50", "N2=50", "--target", "79", "--raise"});
    // The expected mass result converts both base and admixture from mass to volume percent,
    // normalises both and calls raise_limit, so it matches only if --unit mass applies to the
    // --with figures as well as to the base.
    const auto base =
        tervol::to_volume_percent(gas({{CH4, 90.0f}, {C2H6, 10.0f}}), tervol::Unit::mass);
    const auto admixture =
        tervol::to_volume_percent(gas({{CH4, 50.0f}, {N2, 50.0f}}), tervol::Unit::mass);
    const auto limit =
        tervol::raise_limit(tervol::normalized(base), tervol::normalized(admixture), 79.0f);
    EXPECT_TRUE(
        contains(in_mass.out, three_decimals(limit.limit_percent) + " volume % of the blend"))
        << in_mass.out;
}

// --sweep 0:30:0.5 includes both ends, giving (30 - 0) / 0.5 + 1 = 61 rows. With --jobs 2 the rows
// must still come out in order, which the per-row percent checks confirm.
TEST(Blend, SweepWritesTheCurveAsCsv) {
    const auto run = run_mncalc(
        {"blend", "CH4=90", "C2H6=10", "--with", "H2=100", "--sweep", "0:30:0.5", "--jobs", "2"});
    EXPECT_EQ(run.exit_code, 0) << run.err;
    const auto table = parse_csv(run.out);
    EXPECT_EQ(table.header, (std::vector<std::string>{"admixture_percent", "mn", "mn_inert_free",
                                                      "status", "warning"}));
    ASSERT_EQ(table.rows.size(), 61u);
    const tervol::Composition base = gas({{CH4, 90.0f}, {C2H6, 10.0f}});
    // Samples every twelfth row, that is 0, 6, 12, 18, 24 and 30 percent, and compares each
    // exactly with tervol::calculate on the same mix, so each printed number must read back to the
    // very same float.
    for (std::size_t i = 0; i < table.rows.size(); i += 12) {
        const float percent = static_cast<float>(i * 0.5);
        EXPECT_EQ(as_float(table.rows[i][0]), percent);
        const auto result = tervol::calculate(tervol::mix(base, gas({{H2, 100.0f}}), percent));
        EXPECT_EQ(as_float(table.rows[i][1]), result.methane_number) << percent;
        EXPECT_EQ(table.rows[i][3], std::to_string(result.status));
    }
    // The last step is printed as 30, with no trailing decimals.
    EXPECT_EQ(table.rows.back()[0], "30");
}

TEST(Blend, BatchAddsTheLimitToEveryRowAndKeepsBadRowsInPlace) {
    const std::string input = "name,CH4,C2H6,C3H8,N2,CO2\n"
                              "north-sea,88.7,6.7,1.5,0.8,2.3\n"
                              "bad,x,1,1,1,1\n"
                              "rich,70,20,10,0,0\n"
                              "half,50,0,0,0,0\n"
                              "long,88.7,6.7,1.5,0.8,2.3,extra\n"
                              "quoted,\"88.7\"x,6.7,1.5,0.8,2.3\n";
    const auto run =
        run_mncalc({"blend", "--csv", "-", "--with", "H2=100", "--target", "70"}, input);
    // With failed rows the exit code is 1, yet all six data rows are still written, in input
    // order.
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_TRUE(contains(run.err, "line 3: column CH4: 'x' is not a number")) << run.err;
    EXPECT_TRUE(contains(run.err, "line 5: input rejected: the components add up to 50"))
        << run.err;
    const auto table = parse_csv(run.out);
    EXPECT_EQ(table.header,
              (std::vector<std::string>{"name", "CH4", "C2H6", "C3H8", "N2", "CO2", "limit_percent",
                                        "mn_at_limit", "limit_kind", "status", "warning"}));
    ASSERT_EQ(table.rows.size(), 6u);
    const auto limit = tervol::blend_limit(north_sea_gas, gas({{H2, 100.0f}}), 70.0f);
    // Result columns follow the six input columns: 6 is limit_percent, 7 mn_at_limit, 8
    // limit_kind, 9 status and 10 warning.
    EXPECT_EQ(table.rows[0][6], three_decimals(limit.limit_percent));
    EXPECT_EQ(as_float(table.rows[0][7]), limit.methane_number);
    EXPECT_EQ(table.rows[0][8], "inside");
    EXPECT_EQ(table.rows[0][9], "0");
    // A row whose figure is not a number gets an empty limit kind and error as status; the row
    // totalling 50 is rejected in the same way.
    EXPECT_EQ(table.rows[1][8], "");
    EXPECT_EQ(table.rows[1][9], "error");
    EXPECT_EQ(table.rows[2][6], "0.000");
    EXPECT_EQ(table.rows[2][8], "base_below_target");
    EXPECT_EQ(table.rows[3][9], "error");
    // Rows that do not fit the header keep the result cells under their headings.
    for (std::size_t i : {4u, 5u}) {
        // The row with seven fields and the row with the bad quote both come out at the header's
        // width, so status still lands in column 9.
        EXPECT_EQ(table.rows[i].size(), table.header.size()) << i;
        EXPECT_EQ(table.rows[i][9], "error") << i;
    }
    EXPECT_TRUE(contains(run.err, "line 6: 7 fields where the header has 6")) << run.err;
    EXPECT_TRUE(contains(run.err, "line 7: column CH4 on line 7: text after the closing quote"))
        << run.err;

    // An input column named like a result column would give two of that name.
    const auto twice = run_mncalc({"blend", "--csv", "-", "--with", "H2=100", "--target", "70"},
                                  "name,CH4,limit_kind\nx,100,a\n");
    // The clash is a usage error with exit code 2, and the message names the column by its
    // position counted from 1.
    EXPECT_EQ(twice.exit_code, 2);
    EXPECT_TRUE(contains(twice.err, "column 3 is called 'limit_kind'")) << twice.err;

    // JSON Lines: the same fields, numbers as numbers.
    const auto jsonl = run_mncalc(
        {"blend", "--csv", "-", "--format", "jsonl", "--with", "H2=100", "--target", "70"},
        "name,CH4,C2H6,C3H8,N2,CO2\nnorth-sea,88.7,6.7,1.5,0.8,2.3\n");
    EXPECT_EQ(jsonl.exit_code, 0) << jsonl.err;
    // With one data row the output is a single JSON object, so the whole output parses as one
    // value. Its limit is compared exactly with the library's float, and warning is null when
    // there is none.
    const auto object = mncalc::Json::parse(jsonl.out);
    EXPECT_EQ(object["limit_percent"].get<float>(), limit.limit_percent);
    EXPECT_EQ(object["limit_kind"], "inside");
    EXPECT_TRUE(object["warning"].is_null());
}

TEST(Blend, UsageErrorsNameTheProblem) {
    struct Case {
        std::vector<std::string> arguments;
        const char* message;
    };
    const Case cases[] = {
        {{"blend", "CH4=100", "--target", "70"}, "--with is required"},
        {{"blend", "CH4=100", "--with", "H2=100"}, "--target MN is required"},
        {{"blend", "CH4=100", "--with", "H2=50", "--target", "70"},
         "--with: the admixture's components add up to 50"},
        {{"blend", "CH4=100", "--with", "H3=100", "--target", "70"}, "unknown component 'H3'"},
        {{"blend", "CH4=100", "--with", "H2=100", "--target", "x"},
         "--target: 'x' is not a number"},
        {{"blend", "CH4=100", "--with", "H2=100", "--sweep", "0:30"}, "is not FROM:TO:STEP"},
        {{"blend", "CH4=100", "--with", "H2=100", "--sweep", "20:10:1"}, "0 <= FROM <= TO <= 100"},
        {{"blend", "CH4=100", "--with", "H2=100", "--sweep", "0:10:0"}, "STEP above 0"},
        {{"blend", "CH4=100", "--with", "H2=100", "--target", "70", "-o", "x.csv"},
         "-o and --jobs go with --csv or --sweep"},
        {{"blend", "CH4=100", "--with", "H2=100", "--target", "70", "--scan-step", "0"},
         "--scan-step must be above 0 and at most 10 percentage points, not 0"},
    };
    // Every usage error exits with 2, names its problem on stderr and writes nothing to stdout.
    for (const Case& c : cases) {
        const auto run = run_mncalc(c.arguments);
        EXPECT_EQ(run.exit_code, 2) << c.message;
        EXPECT_TRUE(contains(run.err, c.message)) << run.err << " lacks " << c.message;
        EXPECT_TRUE(run.out.empty()) << run.out;
    }
    // A base gas the library would reject is a failed gas, not a usage error.
    const auto rejected = run_mncalc({"blend", "CH4=50", "--with", "H2=100", "--target", "70"});
    // A base gas totalling 50 is rejected by the library, so the run fails with 1 and a message
    // that names the base gas.
    EXPECT_EQ(rejected.exit_code, 1);
    EXPECT_TRUE(contains(rejected.err, "the base gas: input rejected")) << rejected.err;
}

TEST(Blend, HelpExplainsTheLimitWithExamples) {
    const auto run = run_mncalc({"blend", "--help"});
    EXPECT_EQ(run.exit_code, 0);
    // The help text must mention each option, the named biogas admixture, a worked example, a
    // limit kind and the scan-step caveat, and the plain help must point to the blend command.
    for (const char* part : {"--with", "--target", "--raise", "--sweep", "--scan-step", "--csv",
                             "biogas", "mncalc blend CH4=90 C2H6=10 --with H2=100 --target 70",
                             "never_below_target", "narrower than the scan step"}) {
        EXPECT_TRUE(contains(run.out, part)) << part;
    }
    EXPECT_TRUE(contains(run_mncalc({"--help"}).out, "mncalc blend")) << "plain help";
}

} // namespace
