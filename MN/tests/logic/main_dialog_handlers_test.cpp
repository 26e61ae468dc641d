// The main dialog's behaviour without a display: composition entry, the
// calculation command, help and exit.
#include "fake_dialog_controls.h"
#include "mn/front_report.h"
#include "mn/main_dialog_handlers.h"
#include "mn/resource.h"
#include "mn/unit_conversion.h"
#include "tervol/tervol.h"

#include "test_support.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using mn::testing::FakeDialogControls;
using mn::testing::file_bytes;
using mn::testing::fixed_date_time;
namespace id = mn::id;

// What the fake library answers, and what it was given.
struct FakeLibrary {
    // Status the handler gets back; each test sets it before clicking Calculate.
    int32_t status = 0;
    float methane_number = 0.0f;
    float methane_number_inert_free = 0.0f;
    // The 17 figures of the last call, so tests can check what the handlers sent, such as figures
    // converted to volume percent.
    mn::Composition received{};
    // Number of library calls; 0 shows that a check stopped the calculation before the library was
    // reached.
    int calls = 0;
};
// A global because the handlers take plain function pointers, which cannot carry a capture; SetUp
// resets it for every test.
FakeLibrary fake_library;

// Copies 17 floats, overwriting received on each call, and answers with the values the test
// configured.
void fake_methan(const float composition[17], int32_t* status, float* methane_number,
                 float* methane_number_inert_free) {
    std::copy(composition, composition + 17, fake_library.received.begin());
    ++fake_library.calls;
    *status = fake_library.status;
    *methane_number = fake_library.methane_number;
    *methane_number_inert_free = fake_library.methane_number_inert_free;
}

// Reports 2, 0, 1, which set-up shows as "2.0.1" in the version field.
void fake_dllver(int32_t* major, int32_t* minor, int32_t* patch) {
    *major = 2;
    *minor = 0;
    *patch = 1;
}

// Builds the handlers against the recording library, a fixed date and time, the fake controls and
// a fresh report directory.
class MainDialogHandlersTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Reset first so answers and call counts from an earlier test do not carry over.
        fake_library = FakeLibrary{};
        directory = mn::testing::fresh_test_directory("mn_handlers_");
        // The report mn.lst is written under TEMP, so pointing TEMP at the test directory is what
        // report() and report_exists() read.
        setenv("TEMP", directory.c_str(), 1);
        services.methan = &fake_methan;
        services.dllver = &fake_dllver;
        services.date_time = &fixed_date_time;
        // Help requests are recorded instead of starting workers; each click appends its request
        // code.
        services.start_help_worker = [this](int32_t code) { help_requests.push_back(code); };
        handlers = std::make_unique<mn::MainDialogHandlers>(state, controls, services);
        // set_up() has to run before any handler; it fills the fields that SetUpFillsTheDialog
        // checks.
        handlers->set_up();
    }
    void TearDown() override { fs::remove_all(directory); }

    // The user types `text` into the field of `slot`.
    void type(int slot, const std::string& text) {
        // Writes the control first and then calls the change handler, since the handler reads the
        // text back from the control.
        controls.texts[id::component_field(slot)] = text;
        handlers->component_text_changed(id::component_field(slot));
    }
    // Dialog slots count from 1 and entry_values from 0, so entry(1) reads entry_values[0].
    float entry(int slot) const { return state.entry_values[static_cast<std::size_t>(slot - 1)]; }
    std::string report() const { return file_bytes(directory / "mn.lst"); }
    bool report_exists() const { return fs::exists(directory / "mn.lst"); }

    fs::path directory;
    mn::FrontState state;
    FakeDialogControls controls;
    mn::FrontServices services;
    std::vector<int32_t> help_requests;
    std::unique_ptr<mn::MainDialogHandlers> handlers;
};

// The dialog's fields and listing lines number the slots from 1.
constexpr int co = TERVOL_SLOT_CO + 1, h2s = TERVOL_SLOT_H2S + 1, ch4 = TERVOL_SLOT_CH4 + 1,
              c2h6 = TERVOL_SLOT_C2H6 + 1, n2 = TERVOL_SLOT_N2 + 1, co2 = TERVOL_SLOT_CO2 + 1,
              c5h12 = TERVOL_SLOT_C5H12 + 1;

// ---- set-up -----------------------------------------------------

TEST_F(MainDialogHandlersTest, SetUpFillsTheDialog) {
    EXPECT_EQ(controls.texts[id::library_version_field], "2.0.1");
    for (int slot = 1; slot <= 17; ++slot) {
        EXPECT_EQ(controls.texts[id::component_field(slot)], "      .000");
    }
    EXPECT_EQ(controls.texts[id::total_field], "      .000");
    EXPECT_EQ(controls.list_entries, (std::vector<std::string>{" Volume-%", " Mol-%", " Mass-%"}));
    // The selected entry is padded to 10 columns, unlike the 9-character list entries.
    EXPECT_EQ(controls.selected_entry, " Volume-% ");
    // The result field is not written during set-up: blank and enabled.
    EXPECT_EQ(controls.texts.count(id::result_field), 0u);
    EXPECT_TRUE(controls.is_enabled(id::result_field));
    EXPECT_TRUE(controls.modal_boxes.empty());
}

// ---- composition entry ------------------------------------------

TEST_F(MainDialogHandlersTest, TypingUpdatesEntryValueAndTotal) {
    controls.texts[id::result_field] = "    80";
    type(ch4, "5");
    EXPECT_EQ(entry(ch4), 5.0f);
    EXPECT_EQ(state.total, 5.0f);
    // After a keystroke the total takes 8 columns; set-up, clearing and apportioning show 10, as
    // in "   100.000".
    EXPECT_EQ(controls.texts[id::total_field], "   5.000"); // 8 columns after a keystroke
    EXPECT_EQ(controls.texts[id::result_field], "");
    EXPECT_FALSE(controls.is_enabled(id::result_field));
    // The handler reads the field but never rewrites it, so the caret is not disturbed while
    // typing.
    EXPECT_EQ(controls.texts[id::component_field(ch4)], "5"); // never rewritten while typing

    type(ch4, "95");
    type(n2, "5");
    EXPECT_EQ(controls.texts[id::total_field], " 100.000");
}

TEST_F(MainDialogHandlersTest, BlanksAndEmptiedFields) {
    // Blanks inside a figure are ignored, so "1 2" reads as 12; an emptied field reads as 0.
    type(ch4, "1 2");
    EXPECT_EQ(entry(ch4), 12.0f);
    type(n2, "3");
    EXPECT_EQ(state.total, 15.0f);
    type(ch4, "");
    EXPECT_EQ(entry(ch4), 0.0f);
    EXPECT_EQ(state.total, 3.0f);
    EXPECT_EQ(controls.texts[id::total_field], "   3.000");
}

TEST_F(MainDialogHandlersTest, NegativeFiguresLowerTheTotal) {
    type(ch4, "90");
    type(n2, "-5");
    EXPECT_EQ(state.total, 85.0f);
}

// Only the first 20 characters are read, so the digits after the run of blanks are lost.
TEST_F(MainDialogHandlersTest, OnlyTwentyCharactersAreRead) {
    type(ch4, "1                   99");
    EXPECT_EQ(entry(ch4), 1.0f);
}

// Text that cannot be read keeps the previous value and total but still blanks and disables the
// result.
TEST_F(MainDialogHandlersTest, UnreadableTextLeavesTotalUntouched) {
    type(ch4, "40");
    type(ch4, "4x");
    EXPECT_EQ(entry(ch4), 40.0f);
    EXPECT_EQ(state.total, 40.0f);
    EXPECT_EQ(controls.texts[id::total_field], "  40.000");
    EXPECT_EQ(controls.texts[id::component_field(ch4)], "4x");
    EXPECT_FALSE(controls.is_enabled(id::result_field)); // the result is blanked all the same
}

// The expected value repeats the same float additions from 0.0f in the same order, so a sum in
// another order or in double could differ in the last bit.
TEST_F(MainDialogHandlersTest, TotalIsSummedInSlotOrderInSinglePrecision) {
    type(ch4, "0.1");
    type(n2, "0.2");
    type(co2, "0.7");
    EXPECT_EQ(state.total, (0.0f + 0.1f) + 0.2f + 0.7f);
}

// Changing the unit converts nothing: only the unit text and the result field change.
TEST_F(MainDialogHandlersTest, PickingAUnitKeepsFiguresAndBlanksTheResult) {
    type(ch4, "90");
    controls.set_enabled(id::result_field, true);
    controls.texts[id::result_field] = "    80";
    controls.texts[id::unit_selector] = " Mol-%";
    handlers->unit_selection_changed();
    // The unit text is padded to 10 columns, " Mol-%" plus four blanks.
    EXPECT_EQ(state.unit_text, " Mol-%    ");
    EXPECT_EQ(entry(ch4), 90.0f);
    EXPECT_EQ(state.total, 90.0f);
    EXPECT_EQ(controls.texts[id::result_field], "");
    EXPECT_FALSE(controls.is_enabled(id::result_field));
}

TEST_F(MainDialogHandlersTest, ClearAnsweredNoChangesNothing) {
    type(ch4, "90");
    // Scripts the answer to the next confirmation; modal_boxes logs each box, here "confirm 2" for
    // the clear question.
    controls.confirmation_answers = {id::no};
    handlers->button_clicked(id::clear_button);
    EXPECT_EQ(controls.modal_boxes, std::vector<std::string>{"confirm 2"});
    EXPECT_EQ(entry(ch4), 90.0f);
    EXPECT_EQ(state.confirmation_answer, id::no);
    EXPECT_EQ(controls.texts[id::component_field(ch4)], "90");
}

// Clearing zeroes every figure and the total and leaves the result blank but enabled; the chosen
// unit is kept.
TEST_F(MainDialogHandlersTest, ClearAnsweredYesZeroesEverything) {
    controls.texts[id::unit_selector] = " Mass-%";
    handlers->unit_selection_changed();
    type(ch4, "90");
    controls.confirmation_answers = {id::yes};
    handlers->button_clicked(id::clear_button);
    for (int slot = 1; slot <= 17; ++slot) {
        EXPECT_EQ(entry(slot), 0.0f);
        EXPECT_EQ(controls.texts[id::component_field(slot)], "      .000");
    }
    EXPECT_EQ(controls.texts[id::total_field], "      .000");
    EXPECT_EQ(controls.texts[id::result_field], "");
    EXPECT_TRUE(controls.is_enabled(id::result_field));
    EXPECT_EQ(state.unit_text, mn::mass_percent);
}

// ---- checks -------------------------------------------------------

TEST_F(MainDialogHandlersTest, GasContentMissing) {
    // Earlier content in the report shows that the check stops before the report is rewritten.
    std::ofstream(directory / "mn.lst") << "earlier";
    controls.texts[id::result_field] = "    80";
    controls.set_enabled(id::result_field, true);
    handlers->button_clicked(id::calculate_button);
    EXPECT_EQ(controls.modal_boxes,
              std::vector<std::string>{"warning Gas content missing ! | MN-calculation"});
    // Status 1 marks missing gas content; a warning leaves the answer set to OK.
    EXPECT_EQ(state.calculation_status, 1);
    EXPECT_EQ(state.confirmation_answer, id::ok);
    // The earlier result stays shown and enabled because the calculation never started.
    EXPECT_EQ(controls.texts[id::result_field], "    80");
    EXPECT_TRUE(controls.is_enabled(id::result_field));
    EXPECT_EQ(report(), "earlier"); // nothing written
    EXPECT_EQ(fake_library.calls, 0);
}

// Totals just outside 95 to 105 get a warning with status 2 and no question; "\r" breaks the line
// inside the box.
TEST_F(MainDialogHandlersTest, TotalOutOfRangeAsksNothing) {
    for (const char* figure : {"94.99", "105.01"}) {
        controls.modal_boxes.clear();
        type(ch4, figure);
        handlers->button_clicked(id::calculate_button);
        ASSERT_EQ(controls.modal_boxes.size(), 1u) << figure;
        EXPECT_EQ(controls.modal_boxes[0],
                  "warning  The Total is < 95% or > 105%;\r correct the input please ! | "
                  "MN-calculation");
        EXPECT_EQ(state.calculation_status, 2);
    }
    EXPECT_FALSE(report_exists());
}

TEST_F(MainDialogHandlersTest, BorderTotalsAskAndNoStops) {
    // Both ends, 95 and 105, and 99.8 and 100.2 still ask; the next tests show 99.80001 and
    // 100.19999 apportioned silently, so the silent band lies strictly between 99.8 and 100.2.
    for (const char* figure : {"95", "105", "99.8", "100.2"}) {
        controls.modal_boxes.clear();
        type(ch4, figure);
        // Overwriting the field shows that answering No redisplays the figure instead of leaving
        // the typed text.
        controls.texts[id::component_field(ch4)] = "typed"; // to see the redisplay
        controls.confirmation_answers = {id::no};
        handlers->button_clicked(id::calculate_button);
        EXPECT_EQ(controls.modal_boxes, std::vector<std::string>{"confirm 1"}) << figure;
        EXPECT_EQ(state.calculation_status, 2);
        EXPECT_EQ(state.total, std::stof(figure));
        EXPECT_EQ(controls.texts[id::component_field(ch4)],
                  mn::redisplay_field(std::stof(figure))); // redisplayed unchanged
    }
    EXPECT_FALSE(report_exists());
    EXPECT_EQ(fake_library.calls, 0);
}

TEST_F(MainDialogHandlersTest, BorderTotalApportionedAfterYes) {
    // The total is 95, so Yes scales by 100/95: 76 becomes 80 and 19 becomes 20, and the library
    // receives 80.
    type(ch4, "76");
    type(c2h6, "19");
    controls.confirmation_answers = {id::yes};
    handlers->button_clicked(id::calculate_button);
    EXPECT_EQ(controls.modal_boxes, std::vector<std::string>{"confirm 1"});
    EXPECT_EQ(entry(ch4), 80.0f);
    EXPECT_EQ(entry(c2h6), 20.0f);
    EXPECT_EQ(state.total, 100.0f);
    EXPECT_EQ(controls.texts[id::component_field(ch4)], "    80.000");
    EXPECT_EQ(controls.texts[id::total_field], "   100.000");
    EXPECT_EQ(fake_library.received[ch4 - 1], 80.0f);
}

TEST_F(MainDialogHandlersTest, NearlyHundredIsApportionedWithoutQuestion) {
    // CH4 is the only non-zero slot, so each figure is apportioned alone to exactly 100.
    for (const char* figure : {"99.9", "100.1", "99.80001", "100.19999"}) {
        controls.modal_boxes.clear();
        type(ch4, figure);
        handlers->button_clicked(id::calculate_button);
        EXPECT_TRUE(controls.modal_boxes.empty()) << figure;
        EXPECT_EQ(entry(ch4), 100.0f);
        EXPECT_EQ(controls.texts[id::total_field], "   100.000");
    }
}

// Each share is computed in double, as value / float total * 100, and only then stored as float;
// the expectations repeat these steps.
TEST_F(MainDialogHandlersTest, ApportionsInDoubleAndStoresSinglePrecision) {
    type(ch4, "60");
    type(c2h6, "39.9");
    handlers->button_clicked(id::calculate_button);
    const float total = 60.0f + 39.9f;
    EXPECT_EQ(entry(ch4), static_cast<float>(60.0 / static_cast<double>(total) * 100.0));
    EXPECT_EQ(entry(c2h6),
              static_cast<float>(static_cast<double>(39.9f) / static_cast<double>(total) * 100.0));
}

// 97 asks; after Yes the figures sum to 100, so the second click goes straight to the library: one
// question, two calls.
TEST_F(MainDialogHandlersTest, SecondCalculateRepeatsWithoutQuestion) {
    type(ch4, "97");
    type(c2h6, "0");
    controls.confirmation_answers = {id::yes};
    handlers->button_clicked(id::calculate_button);
    handlers->button_clicked(id::calculate_button);
    EXPECT_EQ(controls.modal_boxes, std::vector<std::string>{"confirm 1"});
    EXPECT_EQ(fake_library.calls, 2);
}

// ---- status codes and the result field ---------------------------

struct StatusCase {
    int32_t status;
    std::vector<std::string> warnings;
    int calculation_status;
    const char* result; // nullptr: the field keeps its earlier text
    int32_t status_after;
};

// Statuses from 10 up add the C>C4 warning, set the high-hydrocarbon flag and keep status minus 10
// as the code, so 12 ends as 2 and 13 as 3. A " ?" follows the result for 3 and from 10 up, 4
// blanks it but enables it, and -1 leaves it untouched and disabled. 78.2 shows as 78,
// right-aligned in 6 columns; an unknown code such as 7 shows no message.
TEST_F(MainDialogHandlersTest, StatusCodesBecomeMessagesAndResults) {
    const std::string c_c4 =
        "warning  MN not confident,\r due to high content of C>C4 ! | MN-calculation";
    const std::string delta = "warning MN not confident due to delta MN >5 ! | MN-calculation";
    const std::string invalid = "warning MN invalid ! | MN-calculation";
    const std::string wrong = "warning Wrong mixture specification ! | MN-calculation";
    const StatusCase cases[] = {
        {0, {}, 0, "    78", 0},         {1, {}, 0, "    78", 1},
        {2, {}, 0, "    78", 2},         {3, {delta}, 3, "    78 ?", 3},
        {4, {invalid}, 4, "", 4},        {10, {c_c4}, 0, "    78 ?", 0},
        {12, {c_c4}, 0, "    78 ?", 2},  {13, {c_c4, delta}, 3, "    78 ?", 3},
        {14, {c_c4, invalid}, 4, "", 4}, {-1, {wrong}, 2, nullptr, -1},
        {7, {}, 0, "    78", 7}, // any other value: no message
    };
    for (const StatusCase& c : cases) {
        controls.modal_boxes.clear();
        fake_library.status = c.status;
        fake_library.methane_number = 78.2f;
        type(ch4, "100");
        // As the last edit left it: blank and disabled; the dialog would
        // show nothing else here.
        controls.texts[id::result_field] = "before";
        handlers->button_clicked(id::calculate_button);
        EXPECT_EQ(controls.modal_boxes, c.warnings) << "status " << c.status;
        EXPECT_EQ(state.calculation_status, c.calculation_status) << "status " << c.status;
        EXPECT_EQ(state.status_code, c.status_after);
        // The flag is 1 exactly when the library status is 10 or more.
        EXPECT_EQ(state.high_hydrocarbon_flag, c.status >= 10 ? 1 : 0);
        if (c.result != nullptr) {
            EXPECT_EQ(controls.texts[id::result_field], c.result) << "status " << c.status;
            EXPECT_TRUE(controls.is_enabled(id::result_field));
        } else {
            EXPECT_EQ(controls.texts[id::result_field], "before");
            EXPECT_FALSE(controls.is_enabled(id::result_field));
        }
    }
}

// Even a rejected mixture ends the report with both methane-number lines, each showing .0.
TEST_F(MainDialogHandlersTest, RejectedCompositionStillEndsTheReport) {
    fake_library.status = -1;
    type(ch4, "100");
    handlers->button_clicked(id::calculate_button);
    const std::string text = report();
    const std::string ending = "\r\n\r\n METHANZAHL (INERTGASFREI) =   .0\r\n\r\n"
                               " METHANZAHL (GESAMT-GEM.)  =   .0\r\n";
    ASSERT_GE(text.size(), ending.size());
    EXPECT_EQ(text.substr(text.size() - ending.size()), ending);
}

// A NaN result fills the 6-column field with asterisks.
TEST_F(MainDialogHandlersTest, NotANumberFromTheLibraryShowsAsterisks) {
    fake_library.methane_number = std::numeric_limits<float>::quiet_NaN();
    type(ch4, "100");
    handlers->button_clicked(id::calculate_button);
    EXPECT_EQ(controls.texts[id::result_field], "******");
}

// ---- the report ----------------------------------------------------

TEST_F(MainDialogHandlersTest, PublishedReportExample) {
    // Published example: 90 % CH4 and 10 % C2H6 in volume percent, run on
    // 5 March 2016 at 09:04:07; the library rated it 79.6164.
    fake_library.methane_number = 79.6164f;
    fake_library.methane_number_inert_free = 79.6164f;
    type(ch4, "90");
    type(c2h6, "10");
    handlers->button_clicked(id::calculate_button);
    // The report must match the stored example byte for byte; 79.6164 rounds to 80 in the result
    // field.
    EXPECT_EQ(report(), file_bytes(fs::path(MN_TEST_DATA) / "mn_example.lst"));
    EXPECT_EQ(controls.texts[id::result_field], "    80");
    EXPECT_TRUE(controls.modal_boxes.empty());
}

// Only non-zero slots get a line, so four figures plus the other lines make 14; each line ends in
// "\r" because the report uses CR LF and getline splits at LF. A negative figure loses its leading
// zero: -0.5 shows as "  -.50".
TEST_F(MainDialogHandlersTest, ReportShowsFiguresInTheChosenUnit) {
    controls.texts[id::unit_selector] = " Mass-%";
    handlers->unit_selection_changed();
    type(ch4, "50");
    type(n2, "50");
    type(c5h12, "-0.5");
    type(co2, "0.5");
    handlers->button_clicked(id::calculate_button);
    std::istringstream lines(report());
    std::vector<std::string> all;
    for (std::string line; std::getline(lines, line);) {
        all.push_back(line);
    }
    ASSERT_EQ(all.size(), 14u);
    EXPECT_EQ(all[5], " GAS-ANALYSE IN Mass-%   \r");
    EXPECT_EQ(all[6], " CH4.....METHAN...............: 50.00\r");
    EXPECT_EQ(all[7], " C5H12...PENTAN...............:  -.50\r");
    EXPECT_EQ(all[8], " N2......STICKSTOFF...........: 50.00\r");
    EXPECT_EQ(all[9], " CO2.....KOHLENDIOXYD.........:   .50\r");
    // The library got volume percent; the fields keep the mass figures.
    EXPECT_EQ(fake_library.received,
              mn::convert_to_volume_percent(state.entry_values, mn::mass_percent));
    // Converting from mass to volume percent raises CH4 above 63 here, while the entry keeps the
    // typed 50.
    EXPECT_GT(fake_library.received[ch4 - 1], 63.0f);
    EXPECT_EQ(entry(ch4), 50.0f);
}

TEST_F(MainDialogHandlersTest, TempWithABlankUsesThePartBeforeIt) {
    // TEMP is cut at its first blank, so the report still lands in the test directory.
    setenv("TEMP", (directory.string() + " and more").c_str(), 1);
    type(ch4, "100");
    handlers->button_clicked(id::calculate_button);
    EXPECT_TRUE(report_exists());
}

TEST_F(MainDialogHandlersTest, MissingReportDirectoryStillCalculates) {
    // The report is skipped without a message; the result is still shown.
    setenv("TEMP", (directory / "not" / "there").c_str(), 1);
    fake_library.methane_number = 79.6164f;
    type(ch4, "100");
    handlers->button_clicked(id::calculate_button);
    EXPECT_TRUE(controls.modal_boxes.empty());
    EXPECT_EQ(controls.texts[id::result_field], "    80");
    EXPECT_FALSE(fs::exists(directory / "not"));
}

// Runs outside the fixture and changes TEMP for the whole process; the fixture's SetUp sets it
// again before every later test.
TEST(FrontReportPath, FromTemp) {
    setenv("TEMP", "/data/reports", 1);
    EXPECT_EQ(mn::front_report_path(), "/data/reports/mn.lst");
    setenv("TEMP", "/tmp/a b", 1);
    EXPECT_EQ(mn::front_report_path(), "/tmp/a/mn.lst");
    unsetenv("TEMP");
    EXPECT_EQ(mn::front_report_path(), "/mn.lst");
}

// The header is 46 characters wide. Component lines put a 6-column value with two decimals after
// the colon at offset 31, and methane-number lines a 5-column value with one decimal at offset 28;
// a value that rounds past the width, such as -99.96 becoming -100.0, turns into asterisks.
TEST(FrontReportLines, Layouts) {
    EXPECT_EQ(mn::report_header_line("05.03.16", "09:04:07"),
              " BRENNGAS-DATEN-BERECHNUNG  05.03.16  09:04:07");
    EXPECT_EQ(mn::report_header_line("05.03.16", "09:04:07").size(), 46u);
    EXPECT_EQ(mn::report_unit_line(mn::volume_percent), " GAS-ANALYSE IN Volume-% ");
    EXPECT_EQ(mn::report_component_line(ch4, 0.5f), " CH4.....METHAN...............:   .50");
    // Asterisks from 999.995 up and from -99.995 down (as single-precision
    // values: 999.995f itself lies just below and still fits).
    EXPECT_EQ(mn::report_component_line(h2s, 999.996f), " H2S.....SCHWEFEL-WASSERSTOFF.:******");
    EXPECT_EQ(mn::report_component_line(co, -99.995f).substr(31), "******");
    EXPECT_EQ(mn::report_component_line(co, 999.99f).substr(31), "999.99");
    EXPECT_EQ(mn::report_inert_free_line(999.95f).substr(28), "*****");
    EXPECT_EQ(mn::report_whole_gas_line(-99.96f).substr(28), "*****");
    EXPECT_EQ(mn::report_whole_gas_line(-99.94f).substr(28), "-99.9");
    EXPECT_EQ(mn::report_whole_gas_line(79.6164f), " METHANZAHL (GESAMT-GEM.)  = 79.6");
}

// ---- help and exit -------------------------------------------------

TEST_F(MainDialogHandlersTest, HelpStartsAWorkerPerClick) {
    // Each click requests code 1 and leaves the result field and the modal boxes alone.
    controls.texts[id::result_field] = "    80";
    for (int click = 0; click < 3; ++click) {
        handlers->button_clicked(id::help_button);
    }
    EXPECT_EQ(help_requests, (std::vector<int32_t>{1, 1, 1}));
    EXPECT_EQ(controls.texts[id::result_field], "    80");
    EXPECT_TRUE(controls.modal_boxes.empty());
}

TEST_F(MainDialogHandlersTest, ExitAnsweredNoChangesNothing) {
    type(ch4, "90");
    controls.confirmation_answers = {id::no};
    handlers->button_clicked(id::exit_button);
    EXPECT_EQ(controls.modal_boxes, std::vector<std::string>{"confirm 3"});
    // An end value of -1 shows the dialog was not ended.
    EXPECT_EQ(controls.end_value, -1);
    EXPECT_EQ(entry(ch4), 90.0f);
}

TEST_F(MainDialogHandlersTest, ExitAnsweredYesEndsTheDialogWithFour) {
    controls.confirmation_answers = {id::yes};
    handlers->button_clicked(id::exit_button);
    // Yes ends the dialog with the value 4.
    EXPECT_EQ(controls.end_value, 4);
}

TEST_F(MainDialogHandlersTest, ConfirmationAnswerIsNotClearedBeforehand) {
    // The handler does not clear the stored answer before asking, so with no scripted answer the
    // earlier No decides and the dialog stays open.
    state.confirmation_answer = id::no;
    handlers->button_clicked(id::exit_button); // no scripted answer: ended without a button
    EXPECT_EQ(controls.end_value, -1);         // the old 7 still counts as No
}

} // namespace
