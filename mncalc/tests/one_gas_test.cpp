// End-to-end: mncalc NAME=VALUE ...
#include "json_reading.hpp"
#include "run_mncalc.hpp"

#include "tervol/calculation/calculation.hpp"
#include "tervol/version.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sys/wait.h>

#include <algorithm>
#include <sstream>

namespace {

using mncalc_test::run_mncalc;

// Plain substring search; the tests look for whole labelled lines rather than comparing the
// complete output, so the other lines of the output can change without breaking a test.
bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Runs the program with --json placed before the caller's arguments and parses its standard
// output; any text on standard error fails the current test, but the output is still parsed.
mncalc::Json json_of(const std::vector<std::string>& arguments) {
    std::vector<std::string> with_json = {"--json"};
    with_json.insert(with_json.end(), arguments.begin(), arguments.end());
    const auto run = run_mncalc(with_json);
    EXPECT_TRUE(run.err.empty()) << run.err;
    return mncalc::Json::parse(run.out);
}

// Values go into consecutive slots from 0 in the order the JSON object yields its members, and the
// keys are never looked up, so the result is only right if that order matches the library's slot
// order; slots with no member stay zero.
tervol::Composition composition_in(const mncalc::Json& object) {
    tervol::Composition composition{};
    std::size_t slot = 0;
    for (const auto& [name, value] : object.items()) {
        composition[slot++] = value.get<float>();
    }
    return composition;
}

// Published example for 90 % CH4 / 10 % C2H6: 79.6164, shown as 80.
TEST(OneGas, TextShowsRoundedAndFourDecimalsStatusAndProperties) {
    // In the text output the rounded number comes first and the four-decimal value follows in
    // parentheses, with each label padded so its value starts in the same column.
    const auto run = run_mncalc({"CH4=90", "C2H6=10"});
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_TRUE(run.err.empty()) << run.err;
    EXPECT_TRUE(contains(run.out, "Methane number             80  (79.6164)")) << run.out;
    EXPECT_TRUE(contains(run.out, "Inert-free methane number  79.6164")) << run.out;
    EXPECT_TRUE(contains(run.out, "Status                     0: valid methane number")) << run.out;
    // These are the units of the properties block, so a valid gas must print its properties as
    // well as its methane number.
    for (const char* unit : {"kJ/kg", "kg air/kg gas", "kg/m3", "J/(kg K)"}) {
        EXPECT_TRUE(contains(run.out, unit)) << unit;
    }
    // Names in any letter case, and the dialog's C6+.
    EXPECT_EQ(run_mncalc({"ch4=90", "c2h6=10"}).out, run.out);
    // Lower-case names and an extra zero C6+ entry must both give byte-identical output, so a zero
    // figure counts the same as an absent one.
    EXPECT_EQ(run_mncalc({"C6+=0", "CH4=90", "C2H6=10"}).out, run.out);
}

TEST(OneGas, StatusWithTwoRemarksListsBoth) {
    // Much pentane: the higher-hydrocarbon remark comes with whatever else applies.
    const auto json = json_of({"CH4=80", "C5H12=20"});
    // A status of 10 or more carries the higher-hydrocarbon remark on top of its base code; the
    // text run below must show the same code that the JSON gave.
    const int status = json["status"].get<int>();
    ASSERT_GE(status, 10);
    const auto run = run_mncalc({"CH4=80", "C5H12=20"});
    EXPECT_TRUE(contains(run.out, "Status                     " + std::to_string(status) + ": "));
    EXPECT_TRUE(contains(run.out, "too much of the higher hydrocarbons")) << run.out;
    // The space and question mark after the rounded number mark a result that is shown with
    // reservation.
    EXPECT_TRUE(contains(run.out, " ?  (")) << run.out; // shown with reservation
}

TEST(OneGas, EachUnitConvertsBeforeTheLibraryCalculates) {
    struct Case {
        std::vector<std::string> arguments;
        float ch4_volume; // expected volume percent of methane handed to the library
        float tolerance;
    };
    // Worked example for the mass case: 50/16.04246*0.99759*22.414 ≈ 69.69 and
    // 50/28.01348*0.99951*22.414 ≈ 39.99, so CH4 is 69.69/109.68 ≈ 63.54 %; for the mol case,
    // 0.99759/(0.99759+0.99951) ≈ 49.95 %.
    const Case cases[] = {
        {{"--unit", "volume", "CH4=63.54", "N2=36.46"}, 63.54f, 0.0f},
        // Weights 50/16.04246*0.99759*22.414 and 50/28.01348*0.99951*22.414.
        {{"--unit", "mass", "CH4=50", "N2=50"}, 63.54f, 0.005f},
        {{"--unit", "mol", "CH4=50", "N2=50"}, 49.95f, 0.005f},
    };
    for (const Case& c : cases) {
        const auto json = json_of(c.arguments);
        const auto composition = composition_in(json["composition"]);
        // Every case starts with "--unit", so arguments[1] is the unit name and labels a failure.
        EXPECT_NEAR(composition[tervol::slot::CH4], c.ch4_volume, c.tolerance) << c.arguments[1];
        // Bit-identical to the library on that composition.
        const auto expected = tervol::calculate(composition);
        EXPECT_EQ(json["mn"].get<float>(), expected.methane_number) << c.arguments[1];
        EXPECT_EQ(json["status"].get<int>(), expected.status);
        EXPECT_EQ(json["properties"]["density_kg_per_m3"].get<float>(),
                  expected.properties.density);
    }
}

TEST(OneGas, TotalOutsideTheBandIsRejectedUnlessNormalized) {
    // A total of 45 + 5 = 50 lies outside the accepted band: exit code 1, status -1, and the total
    // is echoed back.
    const auto rejected = run_mncalc({"CH4=45", "C2H6=5"});
    EXPECT_EQ(rejected.exit_code, 1);
    EXPECT_TRUE(contains(rejected.out, "Status                     -1: input rejected"))
        << rejected.out;
    EXPECT_TRUE(contains(rejected.out, "Total entered              50 volume %")) << rejected.out;
    EXPECT_FALSE(contains(rejected.out, "kJ/kg")); // no properties of a rejected gas

    // Scaling 45/5 up to 90/10 gives the same 79.6164 as the first test.
    const auto normalized = run_mncalc({"--normalize", "CH4=45", "C2H6=5"});
    EXPECT_EQ(normalized.exit_code, 0);
    EXPECT_TRUE(contains(normalized.out, "80  (79.6164)")) << normalized.out;

    // 100.8 is within the band and goes as it is; the library normalises it itself.
    EXPECT_EQ(run_mncalc({"CH4=90.8", "C2H6=10"}).exit_code, 0);
    // Nothing positive to scale.
    EXPECT_EQ(run_mncalc({"--normalize", "CH4=0"}).exit_code, 1);
}

TEST(OneGas, JsonCarriesTheWholeResult) {
    const auto json = json_of({"CH4=90", "C2H6=10"});
    // The lambda builds the same 90/10 gas directly in library slots, so the JSON number must
    // equal the library's number bit for bit.
    EXPECT_EQ(json["mn"].get<float>(), tervol::calculate([] {
                                           tervol::Composition c{};
                                           c[tervol::slot::CH4] = 90.0f;
                                           c[tervol::slot::C2H6] = 10.0f;
                                           return c;
                                       }())
                                           .methane_number);
    EXPECT_EQ(json["mn_display"], "80");
    EXPECT_TRUE(json.contains("mn_lambda1"));
    EXPECT_TRUE(json.contains("mn_inert_free"));
    // Groups 1 (CH4, H2, C2H6) and 4 (CH4, C2H6, C3H8) share the gas.
    ASSERT_EQ(json["groups"].size(), 2u);
    EXPECT_EQ(json["groups"][0]["group"], 1);
    EXPECT_EQ(json["groups"][1]["group"], 4);
    // The group shares must add up to 100 within 0.01, each group's number must lie near the gas's
    // 79.6164, and each group reports one position share for each of its three components.
    float share = 0.0f;
    for (const auto& group : json["groups"]) {
        share += group["share"].get<float>();
        EXPECT_NEAR(group["mn"].get<float>(), 79.6f, 0.05f);
        EXPECT_EQ(group["position_share"].size(), 3u);
    }
    EXPECT_NEAR(share, 100.0f, 0.01f);
    EXPECT_EQ(json["remarks"][0], "valid methane number");

    // A rejected gas still produces JSON, with null for the number and the properties, not a
    // missing key.
    const auto rejected = json_of({"CH4=50"});
    EXPECT_EQ(rejected["status"], -1);
    EXPECT_TRUE(rejected["mn"].is_null());
    EXPECT_TRUE(rejected["properties"].is_null());

    // A trace of methane in air: nothing to rate, no number that is not one.
    const auto trace = json_of({"CH4=1e-6", "N2=78", "O2=22"});
    // Status 4 here comes with a null number and a first remark saying that no finite number
    // exists.
    EXPECT_EQ(trace["status"], 4);
    EXPECT_TRUE(trace["mn"].is_null());
    EXPECT_NE(trace["remarks"][0].get<std::string>().find("no finite methane number"),
              std::string::npos)
        << trace["remarks"][0];
}

// Inert gases, water or oxygen alone: the library's status 0, but no
// methane number in the text or the JSON, and no failure.
TEST(OneGas, GasWithNothingCombustibleShowsNoMethaneNumber) {
    const std::vector<std::vector<std::string>> gases = {
        {"CO2=100"}, {"N2=50", "CO2=50"}, {"H2O=100"}, {"O2=100"}};
    for (const auto& arguments : gases) {
        const auto run = run_mncalc(arguments);
        EXPECT_EQ(run.exit_code, 0) << arguments[0];
        // The trailing newline makes the dash the whole value on that line.
        EXPECT_TRUE(contains(run.out, "Methane number             -\n")) << run.out;
        EXPECT_TRUE(contains(run.out, "Inert-free methane number  -\n")) << run.out;
        EXPECT_TRUE(contains(
            run.out, "Status                     0: no combustible component: no methane number\n"))
            << run.out;
        EXPECT_TRUE(contains(run.out, "Density")) << run.out; // the properties stand
        // The JSON agrees with the text: status 0, a remark explaining it, and null for each of
        // the four methane-number fields.
        const auto json = json_of(arguments);
        EXPECT_EQ(json["status"], 0);
        EXPECT_EQ(json["remarks"][0], "no combustible component: no methane number");
        for (const char* key : {"mn", "mn_display", "mn_inert_free", "mn_lambda1"}) {
            EXPECT_TRUE(json[key].is_null()) << key;
        }
    }
}

TEST(OneGas, UnreadableArgumentsAreUsageErrorsThatNameThem) {
    struct Case {
        std::vector<std::string> arguments;
        std::vector<std::string> message_parts;
    };
    // The cases cover an unknown name (the message lists valid names), a malformed or NaN value, a
    // missing "=", a duplicate that differs only in letter case, no gas at all, option conflicts,
    // a negative figure, and 1e39, which is above the float maximum of about 3.4e38.
    const Case cases[] = {
        {{"CH4=90", "XY=10"}, {"unknown component 'XY'", "CO, C4H6", "H2O", "C6+"}},
        {{"CH4=9O"}, {"'9O'", "CH4", "not a number"}},
        {{"CH4=nan"}, {"'nan'", "not a number"}},
        {{"CH4"}, {"'CH4'", "NAME=VALUE"}},
        {{"CH4=90", "ch4=10"}, {"CH4 is given twice"}},
        {{}, {"nothing to calculate"}},
        {{"CH4=90", "--csv", "x.csv"}, {"not both"}},
        {{"CH4=90", "--jobs", "2"}, {"--csv"}},
        {{"CH4=90", "--unit", "ppm"}, {"ppm"}},
        {{"--csv", "-", "--json"}, {"--json"}},
        {{"CH4=50", "CO2=-40", "H2O=90"}, {"'-40'", "CO2", "negative"}},
        {{"CH4=1e39"}, {"'1e39'", "CH4", "out of the single-precision range"}},
        {{"--listing", "", "CH4=100"}, {"--listing needs a file name"}},
    };
    for (const Case& c : cases) {
        const auto run = run_mncalc(c.arguments);
        // Usage errors exit with 2 and write nothing to standard output, so nothing printed before
        // the error can be mistaken for a result.
        EXPECT_EQ(run.exit_code, 2) << run.err;
        EXPECT_TRUE(run.out.empty());
        for (const std::string& part : c.message_parts) {
            EXPECT_TRUE(contains(run.err, part)) << run.err << " lacks " << part;
        }
    }
}

TEST(OneGas, HelpDocumentsUsageWithExamples) {
    const auto run = run_mncalc({"--help"});
    EXPECT_EQ(run.exit_code, 0);
    for (const char* part :
         {"--csv", "--unit", "--normalize", "--json", "--listing", "--jobs", "--strict", "--format",
          "--properties", "mncalc CH4=90 C2H6=10", "Exit codes"}) {
        EXPECT_TRUE(contains(run.out, part)) << part;
    }
}

TEST(OneGas, VersionIsOneLineWithTheLibraryVersion) {
    // The expected line is built from the library's version constants; the second run shows that
    // --version also wins when gas arguments are present.
    const std::string expected = "mncalc " + std::to_string(tervol::version_major) + "." +
                                 std::to_string(tervol::version_minor) + "." +
                                 std::to_string(tervol::version_patch) + "\n";
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--version"}, {"--version", "CH4=90", "C2H6=10"}}) {
        const auto run = run_mncalc(arguments);
        EXPECT_EQ(run.exit_code, 0) << run.err;
        EXPECT_EQ(run.out, expected);
        EXPECT_TRUE(run.err.empty()) << run.err;
    }
}

TEST(OneGas, ListingOptionWritesTheLibraryReportOfTheConvertedGas) {
    // The file starts empty, and the program overwrites it with its report.
    const mncalc_test::TempFile report("", "tervol.lst");
    const auto run = run_mncalc(
        {"--json", "--unit", "mass", "--listing", report.path(), "CH4=80", "C2H6=12", "N2=8"});
    ASSERT_EQ(run.exit_code, 0) << run.err;
    const auto json = mncalc::Json::parse(run.out);
    const std::string written = report.read();

    // The time stamp is the one moment the report does not repeat: take it
    // from the header line "     INTERNAL REQUEST       dd.mm.yy  hh:mm:ss".
    const std::size_t at = written.find("INTERNAL REQUEST");
    ASSERT_NE(at, std::string::npos) << written;
    tervol::ReportStamp stamp;
    std::copy_n(written.begin() + static_cast<long>(at) + 23, 8, stamp.date.begin());
    std::copy_n(written.begin() + static_cast<long>(at) + 33, 8, stamp.time.begin());

    // The report is produced again from the converted composition in the JSON, using the copied
    // stamp, and must match the written file byte for byte.
    std::ostringstream expected;
    const auto result =
        tervol::calculate_with_report(composition_in(json["composition"]), expected, stamp);
    EXPECT_EQ(written, expected.str());
    EXPECT_EQ(json["mn"].get<float>(), result.methane_number);
}

// An output that cannot be opened or written is an input/output failure.
TEST(OneGas, OutputThatCannotBeWrittenIsAnOutputFailure) {
    // An output file that cannot be opened gives exit code 1 and a message naming the path, and
    // standard output stays empty.
    const auto run = run_mncalc({"--listing", "/nonexistent/dir/tervol.lst", "CH4=100"});
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_TRUE(contains(run.err, "cannot open '/nonexistent/dir/tervol.lst'")) << run.err;
    EXPECT_TRUE(run.out.empty());

    const mncalc_test::TempFile err("");
    // The shell's >&- closes standard output before the program starts, and 2> catches standard
    // error in the temporary file; the single quotes keep paths with spaces intact.
    const std::string command =
        std::string("'") + MNCALC_BINARY + "' CH4=100 >&- 2>'" + err.path() + "'";
    const int status = std::system(command.c_str());
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_TRUE(contains(err.read(), "the standard output is closed")) << err.read();
}

// A figure below the single-precision range reads as 0.
TEST(OneGas, FigureBelowTheFloatRangeIsZero) {
    // 1e-46 is below the smallest positive float (about 1.4e-45), so it reads as zero and the
    // output must equal that of the gas with no N2 at all.
    const auto tiny = run_mncalc({"CH4=100", "N2=1e-46"});
    const auto plain = run_mncalc({"CH4=100"});
    EXPECT_EQ(tiny.exit_code, 0) << tiny.err;
    EXPECT_EQ(tiny.out, plain.out);
}

} // namespace
