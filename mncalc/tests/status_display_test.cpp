/*
 * Unit tests of the library's result text: the six-column rounded methane number as the dialog
 * shows it, the remarks that belong to each status code, and the short one-line warnings. The
 * remark and warning functions are tested both with a bare status code and with a whole Result,
 * whose calculated and no_finite_result flags change the wording but not the number of remarks.
 * Status codes of 10 and above stand for their base code plus a higher-hydrocarbon remark.
 */
#include "tervol/text/methane_number_display.hpp"
#include "tervol/text/status_text.hpp"

#include <gtest/gtest.h>

namespace {

TEST(DialogDisplay, RoundsHalfUpAndMarksDoubtfulResults) {
    struct Case {
        float methane_number;
        int status;
        const char* shown;
    };
    // The expected values match truncating x + 0.5 toward zero: 78.49 gives 78.99, shown as 78,
    // and -0.7 gives -0.2, shown as 0, while -1.7 gives -1.2, shown as -1. Statuses 3, 10, 12 and
    // 13 add " ?", statuses 4, 14 and -1 show nothing, and 1000000 needs seven characters, so it
    // is shown as asterisks.
    const Case cases[] = {
        {79.6164f, 0, "80"},
        {78.5f, 0, "79"},
        {78.49f, 0, "78"},
        {0.0f, 0, "0"},
        {78.5f, 1, "79"},
        {78.5f, 2, "79"},
        {78.0f, 3, "78 ?"},
        {78.0f, 10, "78 ?"},
        {78.0f, 12, "78 ?"},
        {78.0f, 13, "78 ?"},
        {78.0f, 4, ""},
        {78.0f, 14, ""},
        {78.0f, -1, ""},
        {-0.7f, 0, "0"},
        {-1.7f, 0, "-1"},
        {105.5f, 0, "106"},
        // Does not fit the six columns of the result field.
        {1.0e6f, 2, "******"},
        {-1.0e9f, 2, "******"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(tervol::dialog_display(c.methane_number, c.status), c.shown)
            << c.methane_number << " status " << c.status;
    }
}

TEST(StatusText, EachDocumentedCodeHasItsRemarks) {
    struct Case {
        int status;
        std::size_t remarks;
        const char* words; // found in the first remark
    };
    // Statuses 10, 12 and 14 repeat the first remark of 0, 2 and 4 and add a second one; codes
    // outside the documented set, such as 5, 15 and -2, get a single "not documented" remark.
    const Case cases[] = {
        {-1, 1, "rejected"},      {0, 1, "valid"},           {1, 1, "inert"},
        {2, 1, "measured range"}, {3, 1, "more than 5"},     {4, 1, "no valid"},
        {10, 2, "valid"},         {12, 2, "measured range"}, {14, 2, "no valid"},
        {5, 1, "not documented"}, {15, 1, "not documented"}, {-2, 1, "not documented"},
    };
    for (const Case& c : cases) {
        const auto remarks = tervol::status_remarks(c.status);
        ASSERT_EQ(remarks.size(), c.remarks) << c.status;
        EXPECT_NE(remarks.front().find(c.words), std::string_view::npos) << c.status;
        if (c.remarks == 2) {
            EXPECT_NE(remarks[1].find("higher hydrocarbons"), std::string_view::npos);
        }
    }
}

TEST(StatusText, ShortWarningEmptyOnlyForAValidResult) {
    EXPECT_EQ(tervol::short_warning(0), "");
    // Every status other than 0, undocumented ones included, gets a non-empty warning that
    // contains no comma.
    for (int status : {-1, 1, 2, 3, 4, 10, 11, 12, 13, 14, 7, 99}) {
        EXPECT_FALSE(tervol::short_warning(status).empty()) << status;
        EXPECT_EQ(tervol::short_warning(status).find(','), std::string_view::npos) << status;
    }
    // The warning for 13 names both parts, the hydrocarbons and the "more than 5" of base code 3.
    EXPECT_NE(tervol::short_warning(13).find("hydrocarbons"), std::string_view::npos);
    EXPECT_NE(tervol::short_warning(13).find("more than 5"), std::string_view::npos);
}

// A status 4 without a finite methane number says so; any other status 4
// keeps the general meaning, and its short warning is the status code's. A
// gas with nothing combustible (status 0, not calculated) says so in its
// remark and in its short warning.
TEST(StatusText, ResultWithoutMethaneNumberSaysWhy) {
    struct Case {
        int status;
        bool calculated;
        bool no_finite_result;
        const char* words;   // in the first remark
        const char* warning; // the short warning
    };
    const Case cases[] = {
        {4, true, true, "no finite", "no valid methane number"},
        {4, false, true, "no finite", "no valid methane number"},
        {14, true, true, "no finite",
         "high content of higher hydrocarbons; no valid methane number"},
        {4, true, false, "apportionment", "no valid methane number"},
        {0, false, false, "no combustible component: no methane number",
         "no combustible component: no methane number"},
        {0, true, false, "valid methane number", ""},
    };
    for (const Case& c : cases) {
        // The Result is built by hand, so only the fields set here decide the text.
        tervol::Result result;
        result.accepted = true;
        result.calculated = c.calculated;
        result.status = c.status;
        result.no_finite_result = c.no_finite_result;
        const auto remarks = tervol::status_remarks(result);
        // The number of remarks must equal the count for the bare code, so the flags change only
        // the wording.
        ASSERT_EQ(remarks.size(), tervol::status_remarks(c.status).size()) << c.status;
        EXPECT_NE(remarks.front().find(c.words), std::string_view::npos) << remarks.front();
        // Of these cases only status 14 ends with the hydrocarbon remark.
        EXPECT_EQ(remarks.back().find("hydrocarbons") != std::string_view::npos, c.status == 14);
        EXPECT_EQ(tervol::short_warning(result), c.warning) << c.status;
    }
}

} // namespace
