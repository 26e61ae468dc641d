/*
 * Exercises CsvReader on text written to a temporary file and opened through the platform file
 * calls. read_all reads the header, then drains the rows in small batches and copies each row's
 * line number, shape, raw text and unescaped fields into plain vectors. This lets each test
 * compare plain values after the reader's batch has been cleared. The tests cover quoting, every
 * kind of line end, faulty rows and the row size limit.
 */
#include "csv_reader.hpp"
#include "platform/file_access.hpp"
#include "run_mncalc.hpp"

#include <gtest/gtest.h>

namespace {

using mncalc::RowShape;

// An owned copy of everything the reader returned, so tests can compare it after the batch has
// been cleared and refilled.
struct ReadBack {
    std::vector<std::string> header;
    std::string header_line_end;
    struct Row {
        long line;
        RowShape shape;
        std::string raw;
        std::vector<std::string> fields;
    };
    std::vector<Row> rows;
};

// rows_per_batch defaults to 2 so that even short inputs take several read_rows calls and rows
// fall across batch boundaries. If the reader finds no header, header stays empty.
ReadBack read_all(const std::string& text, std::size_t rows_per_batch = 2) {
    const mncalc_test::TempFile file(text);
    const int fd = mncalc::platform::open_input_file(file.path());
    mncalc::CsvReader reader(fd);
    ReadBack back;
    mncalc::CsvHeader header;
    if (reader.read_header(header)) {
        back.header = header.names;
        back.header_line_end = header.line_end;
    }
    mncalc::RowBatch batch;
    // The loop ends when read_rows returns false. The batch is cleared after its rows are copied,
    // so the next call starts from an empty batch.
    while (reader.read_rows(batch, rows_per_batch)) {
        for (const auto& row : batch.rows) {
            ReadBack::Row r{
                static_cast<long>(row.line), row.shape, std::string(batch.raw_text(row)), {}};
            // field_count can be smaller than the header's width, because a faulty row keeps only
            // the fields before its fault.
            for (std::uint32_t i = 0; i < row.field_count; ++i) {
                r.fields.emplace_back(batch.field(row, i));
            }
            back.rows.push_back(r);
        }
        batch.clear();
    }
    mncalc::platform::close_file(fd);
    return back;
}

using Fields = std::vector<std::string>;

TEST(CsvReader, QuotedFieldsKeepTheirRawTextAndLineNumbers) {
    const auto back = read_all("name,CH4\n"
                               "\"a, b\",90\n"
                               "\"say \"\"hi\"\"\",91\n"
                               "\"two\nlines\",92\n"
                               "after,93\n"
                               "  spaced  , 94 \n");
    EXPECT_EQ(back.header, (Fields{"name", "CH4"}));
    ASSERT_EQ(back.rows.size(), 5u);
    EXPECT_EQ(back.rows[0].fields, (Fields{"a, b", "90"}));
    EXPECT_EQ(back.rows[0].raw, "\"a, b\",90");
    EXPECT_EQ(back.rows[1].fields, (Fields{"say \"hi\"", "91"}));
    EXPECT_EQ(back.rows[2].fields, (Fields{"two\nlines", "92"}));
    EXPECT_EQ(back.rows[2].raw, "\"two\nlines\",92");
    EXPECT_EQ(back.rows[2].line, 4);
    EXPECT_EQ(back.rows[3].line, 6); // the quoted line break counts as a line
    // Fields lose the spaces around them outside quotes, while raw keeps them.
    EXPECT_EQ(back.rows[4].fields, (Fields{"spaced", "94"}));
    EXPECT_EQ(back.rows[4].raw, "  spaced  , 94 ");
}

TEST(CsvReader, LineEndsBlankLinesAndTheLastLine) {
    // Mixes CRLF, blank and space-only lines, a quoted CR, a lone CR and a last line without a
    // line end. The lines are numbered as follows: header 1, a 2, blanks 3 and 4, b 5 to 6, c 7, y
    // 8 and d 9.
    const auto back = read_all("\xEF\xBB\xBFname,CH4\r\n"
                               "a,90\r\n"
                               "\r\n"
                               "   \n"
                               "b,\"9\r0\"\r\n"
                               "c,x\ry\r\n"
                               "d,91");
    EXPECT_EQ(back.header, (Fields{"name", "CH4"})); // without the byte-order mark
    EXPECT_EQ(back.header_line_end, "\r\n");
    ASSERT_EQ(back.rows.size(), 7u);
    EXPECT_EQ(back.rows[0].raw, "a,90");
    EXPECT_EQ(back.rows[0].fields, (Fields{"a", "90"}));
    EXPECT_EQ(back.rows[1].shape, RowShape::blank);
    EXPECT_EQ(back.rows[2].shape, RowShape::blank);
    EXPECT_EQ(back.rows[3].fields, (Fields{"b", "9\r0"})); // inside quotes: part of the field
    // A lone carriage return ends a line, as in old spreadsheet exports.
    EXPECT_EQ(back.rows[4].fields, (Fields{"c", "x"}));
    EXPECT_EQ(back.rows[4].raw, "c,x");
    EXPECT_EQ(back.rows[5].fields, (Fields{"y"}));
    EXPECT_EQ(back.rows[5].line, 8); // the quoted carriage return counts as a line end too
    EXPECT_EQ(back.rows[6].fields, (Fields{"d", "91"}));
    EXPECT_EQ(back.rows[6].raw, "d,91");
    EXPECT_EQ(back.rows[6].line, 9);
}

TEST(CsvReader, CarriageReturnsAloneEndTheLines) {
    // Read in batches of one row, so that a carriage return at the end of
    // what has been read must wait for the next byte.
    const auto back = read_all("name,CH4,N2\r\ra,90,10\r\"b\r2\",80,20\r", 1);
    EXPECT_EQ(back.header, (Fields{"name", "CH4", "N2"}));
    EXPECT_EQ(back.header_line_end, "\r");
    ASSERT_EQ(back.rows.size(), 3u);
    EXPECT_EQ(back.rows[0].shape, RowShape::blank);
    EXPECT_EQ(back.rows[1].fields, (Fields{"a", "90", "10"}));
    EXPECT_EQ(back.rows[1].line, 3);
    EXPECT_EQ(back.rows[2].fields, (Fields{"b\r2", "80", "20"}));
    EXPECT_EQ(back.rows[2].raw, "\"b\r2\",80,20");
}

// Text after a closing quote spoils its own row only; a quote inside a field
// that does not start with one is text.
TEST(CsvReader, TextAfterAClosingQuoteIsAFaultOfItsRow) {
    const auto back = read_all("name,CH4,N2\n"
                               "B,\"90\"x,10\n"
                               "C,90,10\n"
                               "\"D\nE\",\"9\"0\"\n"
                               "12\" pipe,90,10\n");
    ASSERT_EQ(back.rows.size(), 4u);
    EXPECT_EQ(back.rows[0].shape, RowShape::text_after_quote);
    EXPECT_EQ(back.rows[0].fields, (Fields{"B"})); // the fields before the faulty one
    EXPECT_EQ(back.rows[0].raw, "B,\"90\"x,10");
    EXPECT_EQ(back.rows[1].shape, RowShape::record);
    EXPECT_EQ(back.rows[1].fields, (Fields{"C", "90", "10"}));
    EXPECT_EQ(back.rows[2].shape, RowShape::text_after_quote);
    EXPECT_EQ(back.rows[2].line, 4);
    EXPECT_EQ(back.rows[3].fields, (Fields{"12\" pipe", "90", "10"}));
    EXPECT_EQ(back.rows[3].line, 6);
}

TEST(CsvReader, QuoteLeftOpenAtTheEndIsOneRowOfItsOwn) {
    const auto back = read_all("name,CH4\na,90\n\"b,91\nc,92\n");
    ASSERT_EQ(back.rows.size(), 2u);
    EXPECT_EQ(back.rows[0].shape, RowShape::record);
    EXPECT_EQ(back.rows[1].shape, RowShape::open_quote);
    EXPECT_EQ(back.rows[1].line, 3);
}

TEST(CsvReader, EmptyInputHasNoHeader) {
    // Neither empty input nor input of blank lines alone yields a header.
    EXPECT_TRUE(read_all("").header.empty());
    EXPECT_TRUE(read_all("\n\n").header.empty());
}

TEST(CsvReader, RowsLongerThanTheLimitStopTheReader) {
    // An open quote that swallows the rest of a long input.
    std::string text = "name,CH4\n\"a,90\n";
    const std::string line(1000, 'x');
    // Lines are added until the open-quoted row passes max_row_bytes by 10000. A second input
    // holds one unquoted field three times the limit. Both make the reader throw InputError
    // instead of returning a row.
    while (text.size() < mncalc::CsvReader::max_row_bytes + 10000) {
        text += line + "\n";
    }
    EXPECT_THROW(read_all(text), mncalc::InputError);
    std::string one_line =
        "name,CH4\na," + std::string(mncalc::CsvReader::max_row_bytes * 3, '9') + "\n";
    EXPECT_THROW(read_all(one_line), mncalc::InputError);
}

} // namespace
