// The report file of the exported entries, in the directory named by TEMP.
#include "calculation/tables.hpp"
#include "report/report_test_support.hpp"
#include "tervol/tervol.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;
namespace slot = tervol::tables;
using report_test::gas;
using report_test::read_file;

// The outputs start at 99 and -1, so an entry that never writes them cannot pass for a calculated
// result in the comparisons against tervol::calculate.
struct Outcome {
    int32_t status = 99;
    float methane_number = -1.0f;
    float methane_number_inert_free = -1.0f;
};

// The composition's contiguous floats are METHAN's input array, and the three fields of the local
// Outcome receive its outputs.
Outcome methan(const tervol::Composition& composition) {
    Outcome o;
    METHAN(composition.data(), &o.status, &o.methane_number, &o.methane_number_inert_free);
    return o;
}

// A fresh directory for each test, named by TEMP while the test runs.
class MethanReport : public ::testing::Test {
  protected:
    // mkdtemp fills in the XXXXXX in place, which is why the mutable buffer of `pattern` is
    // passed. The ASSERT stops the test if no directory could be made. setenv overwrites any TEMP
    // the process already had, so the entries write tervol.lst here.
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "tervol-report-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        ::setenv("TEMP", dir_.c_str(), 1);
    }
    // TEMP is dropped before the directory goes, so nothing after this test sees a TEMP naming a
    // removed path. remove_all also clears the links and pipes some tests plant.
    void TearDown() override {
        ::unsetenv("TEMP");
        fs::remove_all(dir_);
    }
    fs::path report_path() const { return dir_ / "tervol.lst"; }
    fs::path dir_;
};

// "dd.mm.yy  hh:mm:ss" after the request text of the header.
bool has_clock_stamp(const std::string& report) {
    // Header lines end in CRLF. The 20 characters after the request text are the 18-character
    // stamp plus the CRLF that closes its line.
    const std::string request = "\r\n     INTERNAL REQUEST       ";
    const std::size_t at = report.find(request);
    if (at == std::string::npos) {
        return false;
    }
    // substr returns fewer than 20 characters when the report ends early, and the size check below
    // rejects that case.
    const std::string stamp = report.substr(at + request.size(), 20);
    const std::string layout = "99.99.99  99:99:99\r\n";
    if (stamp.size() != layout.size()) {
        return false;
    }
    // A '9' in the layout accepts any digit, and every other character must match exactly, so a
    // letter in a digit position or a missing double blank fails.
    for (std::size_t i = 0; i < layout.size(); ++i) {
        const bool digit = stamp[i] >= '0' && stamp[i] <= '9';
        if (layout[i] == '9' ? !digit : stamp[i] != layout[i]) {
            return false;
        }
    }
    return true;
}

// The report of the same calculation through the C++ interface, with the
// header's date and time taken from `like`.
std::string expected_report(const tervol::Composition& composition, const std::string& like) {
    // The text searched here is 23 characters long, so the stamp starts right after it. Its 18
    // characters hold the date in 0–7, two blanks, and the time in 10–17.
    const std::size_t stamp_at = like.find("INTERNAL REQUEST       ");
    EXPECT_NE(stamp_at, std::string::npos);
    const std::string stamp = like.substr(stamp_at + 23, 18);
    std::ostringstream out(std::ios::binary);
    // The binary stream keeps the CRLFs as they are. With the same stamp, the C++ report must
    // equal the file byte for byte, so the entry writes exactly what calculate_with_report writes.
    tervol::calculate_with_report(composition, out,
                                  report_test::stamp(stamp.substr(0, 8), stamp.substr(10, 8)));
    return out.str();
}

// The accepted, inert-only and rejected (O2) gases each write a report. The file is read after
// each call, so every comparison checks that call's own report.
TEST_F(MethanReport, EveryCallLeavesItsReport) {
    const tervol::Composition cases[] = {
        gas({{slot::CH4, 90.0f}, {slot::C2H6, 10.0f}}),
        gas({{slot::N2, 50.0f}, {slot::CO2, 50.0f}}),
        gas({{slot::CH4, 80.0f}, {slot::O2, 10.0f}}), // rejected
    };
    for (const auto& composition : cases) {
        const Outcome o = methan(composition);
        const tervol::Result r = tervol::calculate(composition);
        EXPECT_EQ(o.status, r.status);
        const std::string report = read_file(report_path().string());
        EXPECT_TRUE(has_clock_stamp(report));
        EXPECT_EQ(report, expected_report(composition, report));
    }
}

// 50 percent methane totals 50, outside the accepted band. The file must equal this rejected gas's
// report alone, so a second call replaces the file rather than appending to it.
TEST_F(MethanReport, SecondCallReplacesTheFirstReport) {
    methan(gas({{slot::CH4, 90.0f}, {slot::C2H6, 10.0f}}));
    const auto rejected = gas({{slot::CH4, 50.0f}});
    methan(rejected);
    const std::string report = read_file(report_path().string());
    EXPECT_EQ(report, expected_report(rejected, report));
}

// The doubles are indexed by the TERVOL_SLOT constants. Pure methane through MZVEKS must leave the
// same report as the float composition with CH4 at 100.
TEST_F(MethanReport, MzveksLeavesTheReportToo) {
    double v[17] = {};
    v[TERVOL_SLOT_CH4] = 100.0;
    int32_t status = 99;
    double mn = 0, mn_inert_free = 0, heating = 0, air = 0;
    MZVEKS(&v[TERVOL_SLOT_CO], &v[TERVOL_SLOT_C4H6], &v[TERVOL_SLOT_C4H8], &v[TERVOL_SLOT_C2H4],
           &v[TERVOL_SLOT_C3H6], &v[TERVOL_SLOT_H2S], &v[TERVOL_SLOT_H2], &v[TERVOL_SLOT_C3H8],
           &v[TERVOL_SLOT_C2H6], &v[TERVOL_SLOT_C4H10], &v[TERVOL_SLOT_CH4], &v[TERVOL_SLOT_CXHY],
           &v[TERVOL_SLOT_C5H12], &v[TERVOL_SLOT_N2], &v[TERVOL_SLOT_CO2], &v[TERVOL_SLOT_O2],
           &v[TERVOL_SLOT_H2O], &status, &mn, &mn_inert_free, &heating, &air);
    const std::string report = read_file(report_path().string());
    EXPECT_EQ(report, expected_report(gas({{slot::CH4, 100.0f}}), report));
}

// The report still lands in dir_, so only the part of TEMP before the first blank names the
// directory.
TEST_F(MethanReport, TempIsCutAtItsFirstBlank) {
    ::setenv("TEMP", (dir_.string() + " and more").c_str(), 1);
    methan(gas({{slot::CH4, 100.0f}}));
    EXPECT_TRUE(fs::exists(report_path()));
}

// recursive_directory_iterator does not follow symbolic links by default, so the set lists only
// what lies under `dir` itself.
std::set<fs::path> tree(const fs::path& dir) {
    std::set<fs::path> paths;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
        paths.insert(entry.path());
    }
    return paths;
}

// Whatever stops the report, the call returns what the calculation alone
// does, and no file appears anywhere else.
TEST_F(MethanReport, UnwritableReportLeavesTheResultAlone) {
    const std::string dir = dir_.string();
    // The length is dir + 1 + (244 - dir - 1) = 244, which needs dir_ shorter than 243 characters.
    // Adding "y" and "/tervol.lst" (11 characters) gives 256, and without the "y" it gives 255.
    const std::string long_dir =
        dir + "/" + std::string(244 - dir.size() - 1, 'x'); // 244 characters
    fs::create_directories(long_dir + "y");
    // Opening a report file at this name fails because a directory already holds it.
    fs::create_directories(dir_ / "blocked" / "tervol.lst"); // a directory where the file would go
    fs::create_directories(dir_ / "piped");
    // Opening this FIFO for writing blocks while no reader exists, so the case passes only if the
    // call returns.
    ASSERT_EQ(::mkfifo((dir_ / "piped" / "tervol.lst").c_str(), 0600), 0); // nobody reads it
    // The snapshot is taken after every obstacle is in place, so the obstacles count as expected
    // and only new paths show as a difference.
    const std::set<fs::path> before = tree(dir_);
    struct Case {
        const char* what;
        std::string temp;
    };
    const Case cases[] = {
        {"missing directory", dir + "/missing"},
        {"blank cuts TEMP to a missing directory", dir + "/miss ing"},
        {"report name taken by a directory", dir + "/blocked"},
        {"report name taken by a pipe without a reader: no hang", dir + "/piped"},
        {"path of 256 characters: neither written nor cut", long_dir + "y"},
    };
    const auto composition = gas({{slot::CH4, 90.0f}, {slot::C2H6, 10.0f}});
    const tervol::Result expected = tervol::calculate(composition);
    for (const Case& c : cases) {
        ::setenv("TEMP", c.temp.c_str(), 1);
        const Outcome o = methan(composition);
        EXPECT_EQ(o.status, expected.status) << c.what;
        EXPECT_EQ(o.methane_number, expected.methane_number) << c.what;
        EXPECT_EQ(o.methane_number_inert_free, expected.methane_number_inert_free) << c.what;
        // The tree is unchanged, which also means the cut "miss" directory was not created.
        EXPECT_EQ(tree(dir_), before) << c.what;
    }
    // A path of exactly 255 characters is still written.
    fs::create_directories(long_dir);
    ::setenv("TEMP", long_dir.c_str(), 1);
    // The 256-character case failed above, so 255 is the longest report path that is written.
    methan(composition);
    EXPECT_EQ((long_dir + "/tervol.lst").size(), 255u);
    EXPECT_TRUE(fs::exists(long_dir + "/tervol.lst"));
}

// The report's directory is often writable by others: a link planted under
// the report's name must never make the caller write into, cut or create the
// file it points at. The report is left out and the result stays the same.
TEST_F(MethanReport, LinkAtTheReportNameIsNeverWrittenThrough) {
    const std::string victim_text = "someone else's file\n";
    struct Case {
        const char* what;
        void (*plant)(const fs::path& link, const fs::path& victim);
        bool victim_exists;
    };
    // A symbolic link to an existing file would be overwritten or truncated through the link. A
    // dangling link would create the victim. A hard link shares the victim's data, so writing the
    // report would change the victim's text.
    const Case cases[] = {
        {"symbolic link to a file",
         [](const fs::path& link, const fs::path& victim) { fs::create_symlink(victim, link); },
         true},
        {"dangling symbolic link",
         [](const fs::path& link, const fs::path& victim) { fs::create_symlink(victim, link); },
         false},
        {"hard link to a file",
         [](const fs::path& link, const fs::path& victim) { fs::create_hard_link(victim, link); },
         true},
    };
    const auto composition = gas({{slot::CH4, 90.0f}, {slot::C2H6, 10.0f}});
    const tervol::Result expected = tervol::calculate(composition);
    int number = 0;
    for (const Case& c : cases) {
        // Each case gets its own numbered directory, so the links and victims of earlier cases do
        // not interfere.
        const fs::path case_dir = dir_ / std::to_string(++number);
        fs::create_directories(case_dir / "temp");
        const fs::path victim = case_dir / "victim";
        if (c.victim_exists) {
            std::ofstream(victim, std::ios::binary) << victim_text;
        }
        c.plant(case_dir / "temp" / "tervol.lst", victim);
        ::setenv("TEMP", (case_dir / "temp").c_str(), 1);
        const Outcome o = methan(composition);
        EXPECT_EQ(o.status, expected.status) << c.what;
        EXPECT_EQ(o.methane_number, expected.methane_number) << c.what;
        EXPECT_EQ(o.methane_number_inert_free, expected.methane_number_inert_free) << c.what;
        if (c.victim_exists) {
            EXPECT_EQ(read_file(victim.string()), victim_text) << c.what;
        } else {
            // symlink_status checks the victim path itself, so anything created there counts, a
            // link included.
            EXPECT_FALSE(fs::exists(fs::symlink_status(victim))) << c.what;
        }
    }
}

} // namespace
