/*
 * Tests the text-to-float and float-to-text helpers. read_number and read_figure return a value
 * and an error pointer that is null on success. append_shortest and append_fixed add a float's
 * text to a string. The cases fix which spellings are accepted. Magnitudes too small for a float
 * read as zero, while ones too large are refused. A figure refuses negatives but not negative
 * zero, and the shortest text reads back through std::from_chars to the same float.
 */
#include "tervol/text/number_text.hpp"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>

namespace {

using tervol::read_number;

// Each accepted text must give a null error and exactly the listed float. EXPECT_EQ compares with
// ==, so a -0.0f result would also match the 0.0f rows.
TEST(ReadNumber, AcceptedForms) {
    struct Case {
        const char* text;
        float value;
    };
    // Empty and all-blank text read as 0 with no error. The denorm_min row marks the smallest
    // magnitude that still reads as nonzero, just above the 1e-46 rows that read as 0.
    const Case cases[] = {
        {"90", 90.0f},
        {" 90.5 ", 90.5f},
        {"+2", 2.0f},
        {"-0.5", -0.5f},
        {"1e-46", 0.0f}, // below the single-precision range: 0, not an error
        {"1e-400", 0.0f},
        {"0.00000000000000000000000000000000000000000000001", 0.0f},
        {"0.1e-45", 0.0f},
        {"100000e-51", 0.0f},
        {"-1e-46", 0.0f},
        {"1e-45", std::numeric_limits<float>::denorm_min()},
        {".5", 0.5f},
        {"5.", 5.0f},
        {"1.5e1", 15.0f},
        {"1.5E+1", 15.0f},
        {"25e-1", 2.5f},
        {"", 0.0f},
        {"  \t", 0.0f},
        {"0.1", 0.1f},
        // Rounded once to the nearest single-precision value, not via double.
        {"0.100000001490116119384765625", 0.1f},
    };
    // All rows share one assertion, so the text is streamed into the failure message to name the
    // row that failed.
    for (const Case& c : cases) {
        const auto read = read_number(c.text);
        EXPECT_EQ(read.error, nullptr) << c.text;
        EXPECT_EQ(read.value, c.value) << c.text;
    }
}

// The refused texts cover non-finite words, hex, a comma separator, doubled signs, lone signs or
// points, text after the number, and an exponent without digits or without a mantissa. 1e39, 10e38
// and 0.001e42 are beyond the float range and give an error, not a value.
TEST(ReadNumber, RefusedForms) {
    for (const char* text :
         {"abc",  "inf",  "-inf",  "nan",      "NaN",   "infinity", "1,5", "0x10",
          "1e40", "1e39", "10e38", "0.001e42", "1e400", "-1e40",    "--1", "+-1",
          "+",    "-",    ".",     "1 2",      "12%",   "1e",       "e5"}) {
        EXPECT_NE(read_number(text).error, nullptr) << text;
    }
}

// A number too large or too small for single precision with text after it
// is no number at all: never read as 0, and never called out of range.
TEST(ReadNumber, TextAfterAnOutOfRangeNumberIsNoNumber) {
    // 1e391e39 is one malformed token, not two numbers. Each text must give exactly the generic
    // message, so a range message would fail here.
    for (const char* text : {"1e-46x", "1e-46 1", "1e39x", "1e391e39", "1e400e"}) {
        const auto read = read_number(text);
        ASSERT_NE(read.error, nullptr) << text;
        EXPECT_STREQ(read.error, "is not a number") << text;
    }
}

// A component's figure is never negative; a negative zero is plain 0.
TEST(ReadFigure, NegativeFiguresAreRefused) {
    // Only the word "negative" is checked, not the whole message.
    for (const char* text : {"-0.5", "-40", "-1e-3"}) {
        const auto read = tervol::read_figure(text);
        ASSERT_NE(read.error, nullptr) << text;
        EXPECT_NE(std::string(read.error).find("negative"), std::string::npos) << read.error;
    }
    // -1e-46 is below the float range and reads as zero. std::signbit shows that read_figure hands
    // back a positive zero for it and for -0.
    for (const char* text : {"-0", "-1e-46"}) {
        const auto read = tervol::read_figure(text);
        EXPECT_EQ(read.error, nullptr) << text;
        EXPECT_FALSE(std::signbit(read.value)) << text;
    }
    EXPECT_EQ(tervol::read_figure("12.5").value, 12.5f);
}

// back starts at -1, which none of the values equals, so a parse that leaves it unchanged fails
// the row.
TEST(WriteNumber, ShortestTextReadsBackToTheSameFloat) {
    const float values[] = {0.0f,
                            0.1f,
                            79.6164f,
                            100.0f,
                            1.0e-7f,
                            123456.79f,
                            -3.25f,
                            std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::denorm_min(),
                            std::nextafter(80.0f, 0.0f)};
    for (float value : values) {
        std::string text;
        tervol::append_shortest(text, value);
        float back = -1.0f;
        std::from_chars(text.data(), text.data() + text.size(), back);
        EXPECT_EQ(back, value) << text;
    }
    std::string text;
    tervol::append_shortest(text, 0.1f);
    EXPECT_EQ(text, "0.1"); // not 0.100000001490116
}

// append_fixed gives 79.61645f as 79.6164 and 0 as 0.0000, so the count of decimals is kept, not
// trimmed.
TEST(WriteNumber, FourDecimals) {
    std::string text;
    tervol::append_fixed(text, 79.61645f, 4);
    EXPECT_EQ(text, "79.6164");
    text.clear();
    tervol::append_fixed(text, 0.0f, 4);
    EXPECT_EQ(text, "0.0000");
}

} // namespace
