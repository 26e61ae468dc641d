/*
 * Tests the CSV Tokenizer against a table of texts and the rows each must give. A row gives its
 * starting line, its shape, its raw text without the line end and its unquoted fields, and, for
 * text after a closing quote, the column and line of the fault. The same rows must come out
 * however the text is cut into pushes, down to single bytes, so the tokenizer must carry its state
 * from one push to the next. Further tests cover stopping after a requested number of rows and
 * refusing lines and rows over the size limits.
 */
#include "tervol/csv/tokenizer.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using tervol::csv::RowBatch;
using tervol::csv::RowShape;
using tervol::csv::Tokenizer;
using Fields = std::vector<std::string>;

// An owned copy of a row record, so rows taken from batches that no longer exist can be compared
// with ==.
struct Row {
    std::int64_t line = 0;
    RowShape shape = RowShape::record;
    std::string raw;
    Fields fields;
    std::uint32_t fault_column = 0;
    std::int64_t fault_line = 0;

    bool operator==(const Row&) const = default;
};

// Lets GoogleTest print a Row readably in failure messages.
void PrintTo(const Row& row, std::ostream* out) {
    *out << "{line " << row.line << ", shape " << static_cast<int>(row.shape) << ", raw '"
         << row.raw << "', fields";
    for (const std::string& field : row.fields) {
        *out << " '" << field << "'";
    }
    *out << ", fault " << row.fault_column << " on " << row.fault_line << "}";
}

// Copies each record of a batch, reading the raw text and fields from the batch. The fault
// position is kept only for text_after_quote rows, so rows of other shapes compare with zeros
// there.
void take(const RowBatch& batch, std::vector<Row>& rows) {
    for (const auto& record : batch.rows) {
        Row row{record.line, record.shape, std::string(batch.raw_text(record)), {}, 0, 0};
        for (std::uint32_t i = 0; i < record.field_count; ++i) {
            row.fields.emplace_back(batch.field(record, i));
        }
        if (record.shape == RowShape::text_after_quote) {
            row.fault_column = record.fault_column;
            row.fault_line = record.fault_line;
        }
        rows.push_back(row);
    }
}

// Pushes the pieces in order, each into a fresh batch, then the end.
std::vector<Row> tokenize(const std::vector<std::string_view>& pieces) {
    // With no row limit, each push must report the whole piece as read.
    Tokenizer tokenizer;
    std::vector<Row> rows;
    for (std::string_view piece : pieces) {
        RowBatch batch;
        EXPECT_EQ(tokenizer.push(piece, batch), piece.size());
        take(batch, rows);
    }
    // finish delivers what the pushes left pending: a last line without a line end, or a quote
    // still open.
    RowBatch batch;
    tokenizer.finish(batch);
    take(batch, rows);
    return rows;
}

struct Case {
    const char* what;
    std::string text;
    std::vector<Row> rows;
};

const RowShape record = RowShape::record;
const RowShape blank = RowShape::blank;
const RowShape open_quote = RowShape::open_quote;
const RowShape after_quote = RowShape::text_after_quote;

// clang-format off
const std::vector<Case> cases = {
    {"plain rows, line feeds", "a,b\n1,2\n", {{1, record, "a,b", {"a", "b"}}, {2, record, "1,2", {"1", "2"}}}},
    {"carriage return and line feed", "a,b\r\n1,2\r\n", {{1, record, "a,b", {"a", "b"}}, {2, record, "1,2", {"1", "2"}}}},
    {"lone carriage returns", "a\r1\r\r2", {{1, record, "a", {"a"}}, {2, record, "1", {"1"}}, {3, blank, "", {}}, {4, record, "2", {"2"}}}},
    {"mixed line ends", "a\n1\r\n2\r3", {{1, record, "a", {"a"}}, {2, record, "1", {"1"}}, {3, record, "2", {"2"}}, {4, record, "3", {"3"}}}},
    {"blank lines and blanks only", "\n \t\r\nx\n  ", {{1, blank, "", {}}, {2, blank, "", {}}, {3, record, "x", {"x"}}, {4, blank, "", {}}}},
    {"empty fields", ",a,\n,\n", {{1, record, ",a,", {"", "a", ""}}, {2, record, ",", {"", ""}}}},
    {"blanks around unquoted fields", "  a b  ,\t c\t\n", {{1, record, "  a b  ,\t c\t", {"a b", "c"}}}},
    {"a quote inside an unquoted field is text", "12\" pipe,a\"\"b \n", {{1, record, "12\" pipe,a\"\"b ", {"12\" pipe", "a\"\"b"}}}},
    {"quoted fields", "\"a, b\",\"say \"\"hi\"\"\", \" c \" \n", {{1, record, "\"a, b\",\"say \"\"hi\"\"\", \" c \" ", {"a, b", "say \"hi\"", " c "}}}},
    {"quoted line ends are kept in the field", "\"x\ny\",\"p\r\nq\",\"r\rs\"\nnext\n",
     {{1, record, "\"x\ny\",\"p\r\nq\",\"r\rs\"", {"x\ny", "p\r\nq", "r\rs"}}, {5, record, "next", {"next"}}}},
    {"text after a closing quote", "\"a\"b,c\nok\n", {{1, after_quote, "\"a\"b,c", {}, 1, 1}, {2, record, "ok", {"ok"}}}},
    {"text after a closing quote on a later line", "1,\"x\ny\" z,w\r\n2\r\n",
     {{1, after_quote, "1,\"x\ny\" z,w", {"1"}, 2, 2}, {3, record, "2", {"2"}}}},
    {"a quote after blanks after a closing quote is dropped", "\"a\" \" ,b\n", {{1, record, "\"a\" \" ,b", {"a", "b"}}}},
    {"a quote left open at the end", "a\n\"b,\nc", {{1, record, "a", {"a"}}, {2, open_quote, "\"b,\nc", {"b,\nc\n"}}}},
    {"a quote left open at the end after a line end", "\"b\n", {{1, open_quote, "\"b", {"b\n\n"}}}},
    {"the last line without a line end", "a,\"b\" ", {{1, record, "a,\"b\" ", {"a", "b"}}}},
    {"byte-order mark", "\xEF\xBB\xBF" "CH4,N2\n1,2\n", {{1, record, "\xEF\xBB\xBF" "CH4,N2", {"CH4", "N2"}}, {2, record, "1,2", {"1", "2"}}}},
    {"byte-order mark after blank lines", "\n\xEF\xBB\xBF\"a\"\n", {{1, blank, "", {}}, {2, record, "\xEF\xBB\xBF\"a\"", {"a"}}}},
    {"byte-order mark on a later row is text", "a\n\xEF\xBB\xBF" "b\n", {{1, record, "a", {"a"}}, {2, record, "\xEF\xBB\xBF" "b", {"\xEF\xBB\xBF" "b"}}}},
    {"half a byte-order mark is text", "\xEF\xBB" "a\n", {{1, record, "\xEF\xBB" "a", {"\xEF\xBB" "a"}}}},
    {"a byte-order mark alone runs on to the next line", "\xEF\xBB\xBF\nCH4\n1\n",
     {{1, record, "\xEF\xBB\xBF\nCH4", {"CH4"}}, {3, record, "1", {"1"}}}},
    {"NUL bytes are text", std::string("10\0abc,\0\n", 9), {{1, record, std::string("10\0abc,\0", 8), {std::string("10\0abc", 6), std::string("\0", 1)}}}},
};
// clang-format on

TEST(Tokenizer, RowsOfEachCase) {
    // The table fixes these rules. Lines end at \n, \r\n or a lone \r. A row of blanks only is
    // blank. Unquoted fields lose their outer blanks and keep any quotes inside. Quoted fields
    // keep their line ends, so the next row's line number skips past them. A byte-order mark is
    // dropped only at the start of the first non-blank row, and a line end right after it does not
    // end the row. A quote after a closing quote and blanks is dropped. finish adds a line feed to
    // a field whose quote is still open.
    for (const Case& c : cases) {
        EXPECT_EQ(tokenize({c.text}), c.rows) << c.what;
    }
}

TEST(Tokenizer, AnySplitGivesTheSameRows) {
    // Cuts at every byte position into two pushes, then into single bytes; a \r\n, a doubled quote
    // or a byte-order mark split across pushes must not change the rows.
    for (const Case& c : cases) {
        const std::string_view text = c.text;
        for (std::size_t at = 0; at <= text.size(); ++at) {
            EXPECT_EQ(tokenize({text.substr(0, at), text.substr(at)}), c.rows)
                << c.what << ", split at " << at;
        }
        std::vector<std::string_view> bytes;
        for (std::size_t i = 0; i < text.size(); ++i) {
            bytes.push_back(text.substr(i, 1));
        }
        EXPECT_EQ(tokenize(bytes), c.rows) << c.what << ", byte by byte";
    }
}

TEST(Tokenizer, StopsAfterTheRowsAskedFor) {
    // Asked for 2 rows, the push stops right after the second row's line end: 'a\n' and the quoted
    // '"b\nc"\n' make 8 bytes, and the quoted line feed does not end a row.
    const std::string text = "a\n\"b\nc\"\nd\n";
    Tokenizer tokenizer;
    RowBatch batch;
    std::size_t read = tokenizer.push(text, batch, 2);
    EXPECT_EQ(read, 8u);
    EXPECT_EQ(batch.rows.size(), 2u);
    read += tokenizer.push(std::string_view(text).substr(read), batch);
    EXPECT_EQ(read, text.size());
    tokenizer.finish(batch);
    std::vector<Row> rows;
    take(batch, rows);
    EXPECT_EQ(rows, (std::vector<Row>{{1, record, "a", {"a"}},
                                      {2, record, "\"b\nc\"", {"b\nc"}},
                                      {4, record, "d", {"d"}}}));
}

// rows_before counts the rows delivered before the error: always the first line 'a', and all three
// only when the long line stays within both limits. Which message appears depends on the line end
// and the lengths, as the cases show. A quoted line end lets a row span two lines, and the row
// limit then catches the row as a whole.
TEST(Tokenizer, LinesAndRowsBeyondTheLimits) {
    struct Limit {
        std::string text;
        std::size_t rows_before;
        std::string error;
    };
    const std::size_t line = Tokenizer::max_line_bytes;
    const std::size_t row = Tokenizer::max_row_bytes;
    const std::vector<Limit> limits = {
        {"a\n" + std::string(line, 'x') + "\nb\n", 1, "line 2 is longer than 1 MiB"},
        {"a\n" + std::string(line - 1, 'x') + "\rb\n", 1, "line 2 is longer than 1 MiB"},
        {"a\n" + std::string(line - 1, 'x') + "\nb\n", 1,
         "the row from line 2 is longer than 1 MiB: is a quote left open?"},
        {"a\n" + std::string(row - 1, 'x') + "\nb\n", 3, ""},
        {"a\n" + std::string(row, 'x') + "\nb\n", 1,
         "the row from line 2 is longer than 1 MiB: is a quote left open?"},
        {"a\n\"" + std::string(row / 2, 'x') + "\n" + std::string(row / 2, 'x') + "\"\n", 1,
         "the row from line 2 is longer than 1 MiB: is a quote left open?"},
        {"a\n" + std::string(row + 1, 'x'), 1,
         "the row from line 2 is longer than 1 MiB: is a quote left open?"},
    };
    for (const Limit& limit : limits) {
        Tokenizer tokenizer;
        RowBatch batch;
        const std::string_view text = limit.text;
        // Pushes in 100000-byte pieces and stops once the tokenizer reports an error, so the
        // limits are checked across pushes.
        for (std::size_t at = 0; at < text.size() && tokenizer.error().empty(); at += 100000) {
            tokenizer.push(text.substr(at, 100000), batch);
        }
        tokenizer.finish(batch);
        // In every refused case, 'b' and any later rows are never delivered.
        EXPECT_EQ(batch.rows.size(), limit.rows_before) << limit.error;
        EXPECT_EQ(tokenizer.error(), limit.error);
    }
}

} // namespace
