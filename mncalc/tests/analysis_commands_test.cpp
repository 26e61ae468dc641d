// End-to-end: mncalc sensitivity and mncalc uncertainty.
#include "json_reading.hpp"
#include "run_mncalc.hpp"

#include "tervol/analysis/analysis.hpp"

#include <gtest/gtest.h>

namespace {

using mncalc_test::as_float;
using mncalc_test::lines_of;
using mncalc_test::parse_csv;
using mncalc_test::run_mncalc;

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

using tervol::slot::C3H8, tervol::slot::C2H6, tervol::slot::CH4, tervol::slot::N2,
    tervol::slot::CO2;

// Must stay the same gas as the north_sea arguments below, because the tests compare mncalc's
// output with the library's figures for this composition.
tervol::Composition north_sea_gas() {
    tervol::Composition gas{};
    gas[CH4] = 88.7f;
    gas[C2H6] = 6.7f;
    gas[C3H8] = 1.5f;
    gas[N2] = 0.8f;
    gas[CO2] = 2.3f;
    return gas;
}

const std::vector<std::string> north_sea = {"CH4=88.7", "C2H6=6.7", "C3H8=1.5", "N2=0.8",
                                            "CO2=2.3"};

// Appends the second list to the first, so the component arguments come after the command and its
// options.
std::vector<std::string> args(std::vector<std::string> first,
                              const std::vector<std::string>& more) {
    first.insert(first.end(), more.begin(), more.end());
    return first;
}

TEST(Sensitivity, TableLargestMagnitudeFirstAndJsonWithTheLibrarysSlopes) {
    const auto run = run_mncalc(args({"sensitivity"}, north_sea));
    EXPECT_EQ(run.exit_code, 0) << run.err;
    const auto lines = lines_of(run.out);
    ASSERT_GE(lines.size(), 9u);
    EXPECT_EQ(lines[0], "Methane number             81.7832");
    EXPECT_EQ(lines[3].substr(0, 9), "Component");
    // Propane moves the number most, nitrogen not at all.
    EXPECT_EQ(lines[4].substr(0, 4), "C3H8");
    EXPECT_EQ(lines[8].substr(0, 2), "N2");

    const auto json =
        mncalc::Json::parse(run_mncalc(args({"sensitivity", "--json"}, north_sea)).out);
    const auto found = tervol::sensitivity(north_sea_gas());
    ASSERT_EQ(json["components"].size(), found.components.size());
    EXPECT_EQ(json["components"][0]["component"], "C3H8");
    float propane = 0.0f;
    for (const auto& component : found.components) {
        // The slots in the sensitivity result count from 1, one more than the slot constants used
        // to index a Composition.
        if (component.slot == static_cast<int>(C3H8) + 1) {
            propane = component.methane_number_per_point;
        }
    }
    // Exact float equality is checked, because the JSON must carry the library's single-precision
    // value unchanged.
    EXPECT_EQ(json["components"][0]["mn_per_point"].get<float>(), propane);
    EXPECT_EQ(json["status"], 0);
}

// A step of 0 is a usage error with exit code 2, while a gas that is rejected gives exit code 1
// and names its total.
TEST(Sensitivity, PureGasHasNoSlopeAndStepIsAnOption) {
    const auto pure = run_mncalc({"sensitivity", "CH4=100"});
    EXPECT_EQ(pure.exit_code, 0);
    EXPECT_TRUE(contains(pure.out, "alone in the gas: no slope")) << pure.out;
    const auto narrow = run_mncalc(args({"sensitivity", "--json", "--step", "0.1"}, north_sea));
    EXPECT_EQ(mncalc::Json::parse(narrow.out)["components"][1]["step_percent"].get<float>(), 0.1f);
    const auto bad = run_mncalc(args({"sensitivity", "--step", "0"}, north_sea));
    EXPECT_EQ(bad.exit_code, 2);
    const auto rejected = run_mncalc({"sensitivity", "CH4=50"});
    EXPECT_EQ(rejected.exit_code, 1);
    EXPECT_TRUE(contains(rejected.err, "add up to 50")) << rejected.err;
}

TEST(Uncertainty, TextAndJsonCarryTheLibrarysFigures) {
    const auto run = run_mncalc(
        args({"uncertainty", "--json", "--u-all", "0.05", "--samples", "400", "--jobs", "2"},
             north_sea));
    EXPECT_EQ(run.exit_code, 0) << run.err;
    const auto json = mncalc::Json::parse(run.out);
    tervol::Composition u{};
    for (std::size_t s = 0; s < u.size(); ++s) {
        // This matches --u-all 0.05: the uncertainty applies only to the components present in the
        // gas and is zero for the rest.
        u[s] = north_sea_gas()[s] > 0.0f ? 0.05f : 0.0f;
    }
    tervol::UncertaintyOptions options;
    // Only the sample count is set here, yet the figures must match a run with --jobs 2, so the
    // number of jobs must not change the result.
    options.samples = 400;
    const auto found = tervol::uncertainty(north_sea_gas(), u, options);
    EXPECT_EQ(json["mn_mean"].get<float>(), found.mean);
    EXPECT_EQ(json["mn_std"].get<float>(), found.standard_deviation);
    EXPECT_EQ(json["mn_p2_5"].get<float>(), found.p2_5);
    EXPECT_EQ(json["mn_p97_5"].get<float>(), found.p97_5);
    EXPECT_EQ(json["valid_samples"], 400);
    EXPECT_EQ(json["standard_uncertainties"].size(), 5u); // the components present

    const auto text = run_mncalc({"uncertainty", "CH4=90", "C2H6=10", "--u", "CH4=0.1", "--u",
                                  "C2H6=0.05", "--samples", "200"});
    EXPECT_EQ(text.exit_code, 0) << text.err;
    for (const char* part :
         {"Standard deviation", "95 % interval", "Samples                    200 (seed 1)"}) {
        EXPECT_TRUE(contains(text.out, part)) << text.out;
    }
    // --u overrides --u-relative for its component; another seed, other figures.
    const auto a = run_mncalc({"uncertainty", "--json", "CH4=90", "C2H6=10", "--u-relative", "1%",
                               "--u", "C2H6=0", "--samples", "100"});
    const auto b = run_mncalc(
        {"uncertainty", "--json", "CH4=90", "C2H6=10", "--u", "CH4=0.9", "--samples", "100"});
    EXPECT_EQ(mncalc::Json::parse(a.out)["mn_std"], mncalc::Json::parse(b.out)["mn_std"]);
    // The same inputs as b with seed 7 instead of the default must give another standard
    // deviation.
    const auto c = run_mncalc({"uncertainty", "--json", "CH4=90", "C2H6=10", "--u", "CH4=0.9",
                               "--samples", "100", "--seed", "7"});
    EXPECT_NE(mncalc::Json::parse(c.out)["mn_std"], mncalc::Json::parse(b.out)["mn_std"]);
}

TEST(Uncertainty, BatchAddsTheSpreadToTheResultColumns) {
    const auto run = run_mncalc(
        {"uncertainty", "--csv", "-", "--u-relative", "1", "--samples", "100", "--jobs", "2"},
        "name,CH4,C2H6\na,90,10\nb,x,1\nc,90,10\n");
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_TRUE(contains(run.err, "line 3:")) << run.err;
    const auto table = parse_csv(run.out);
    EXPECT_EQ(table.header,
              (std::vector<std::string>{"name", "CH4", "C2H6", "mn", "mn_inert_free", "status",
                                        "warning", "mn_mean", "mn_std", "mn_p2_5", "mn_p97_5"}));
    ASSERT_EQ(table.rows.size(), 3u);
    EXPECT_EQ(table.rows[0][3], "79.61645");
    EXPECT_GT(as_float(table.rows[0][8]), 0.0f);
    EXPECT_EQ(table.rows[1][5], "error");
    // The same seed for every row: equal gases, equal spreads.
    EXPECT_EQ(table.rows[0][8], table.rows[2][8]);
}

TEST(Uncertainty, UsageErrorsNameTheProblem) {
    struct Case {
        std::vector<std::string> arguments;
        const char* message;
    };
    const Case cases[] = {
        {{"uncertainty", "CH4=100"}, "give the standard uncertainties"},
        {{"uncertainty", "CH4=100", "--u", "CH4=-1"},
         "the uncertainty of CH4 must be a finite number of at least 0 percentage points, not -1"},
        {{"uncertainty", "CH4=100", "--u", "XX=1"}, "unknown component 'XX'"},
        {{"uncertainty", "CH4=100", "--u-all", "-0.1"},
         "--u-all must be a finite number of at least 0 percentage points, not -0.1"},
        {{"uncertainty", "CH4=100", "--u-all", "1", "--samples", "0"},
         "--samples must be a whole number from 1 to 10000000, not 0"},
        {{"uncertainty", "CH4=100", "--u-all", "1", "--seed", "-1"},
         "--seed must be a whole number from 0 to 9007199254740991 (2^53 - 1), not -1"},
        {{"uncertainty", "CH4=100", "--u-all", "1", "--seed", "1e3"},
         "--seed: '1e3' is not a whole number"},
        {{"uncertainty", "CH4=100", "--u-all", "0.1", "--u-relative", "1%"}, "excludes"},
        {{"uncertainty", "CH4=100", "--u-relative", "one"}, "--u-relative: 'one' is not a number"},
        {{"uncertainty", "CH4=100", "--u-all", "0.1", "--samples", "0"}, "--samples"},
    };
    // Each case must stop with usage exit code 2, and its message must appear in standard error.
    for (const Case& c : cases) {
        const auto run = run_mncalc(c.arguments);
        EXPECT_EQ(run.exit_code, 2) << c.message;
        EXPECT_TRUE(contains(run.err, c.message)) << run.err << " lacks " << c.message;
    }
}

TEST(AnalysisCommands, HelpTextsShowExamples) {
    struct Case {
        const char* command;
        std::vector<const char*> parts;
    };
    const Case cases[] = {
        {"sensitivity", {"mncalc sensitivity CH4=90 C2H6=10", "--step", "--unit", "--json"}},
        {"uncertainty",
         {"mncalc uncertainty CH4=90 C2H6=10 --u CH4=0.1 --u C2H6=0.05", "--u-all", "--u-relative",
          "--samples", "--seed", "--jobs", "--csv", "mn_p97_5", "n - 1"}},
    };
    // Each command's help must exit with 0 and contain every listed fragment, including a full
    // example command.
    for (const Case& c : cases) {
        const auto run = run_mncalc({c.command, "--help"});
        EXPECT_EQ(run.exit_code, 0);
        for (const char* part : c.parts) {
            EXPECT_TRUE(contains(run.out, part)) << c.command << ": " << part;
        }
    }
}

} // namespace
