/*
 * Tests the CSV rules that sit between tokenizing and output. make_layout maps header names to
 * component slots and refuses repeated components and clashes with result columns. row_fault and
 * read_components judge each tokenized row, and the append functions write the input and result
 * cells back out. Rows come from a Tokenizer that is given the whole text and then finished, so
 * each test sees the row records a reader would get. The last test checks that read_cell_figure
 * gives read_figure's value bit for bit, and refuses the same texts.
 */
#include "tervol/csv/layout.hpp"
#include "tervol/csv/output.hpp"
#include "tervol/csv/row_rules.hpp"
#include "tervol/csv/tokenizer.hpp"
#include "tervol/text/component_names.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

#include <string>
#include <vector>

namespace {

using namespace tervol::csv;
using Names = std::vector<std::string>;

// Result column names built with false, shared by every layout here; the 'status' and 'mn' cases
// test input names that clash with them.
const Names result_names = result_column_names(false);

Header header_of(Names names) {
    return {std::move(names), "", "\n"};
}

TEST(CsvHeader, ComponentColumnsAndFaults) {
    const LayoutOrError made =
        make_layout(header_of({"name", "CH4", "n2"}), Format::csv, result_names);
    EXPECT_EQ(made.error, "");
    // Names match regardless of case, so 'n2' maps to the N2 slot; a column that names no
    // component maps to -1.
    EXPECT_EQ(made.layout.column_slot, (std::vector<int>{-1, *tervol::component_index("CH4"),
                                                         *tervol::component_index("N2")}));

    struct Fault {
        Names names;
        Format format;
        std::string error;
    };
    // CSV refuses the same component twice, matched regardless of case and reported with 1-based
    // columns, and also an input column named like a result column. JSON lines refuses any
    // repeated name, whether pass-through or result, because an object cannot hold two keys of one
    // name.
    const std::vector<Fault> faults = {
        {{"CH4", "x", "ch4"}, Format::csv, "the header names CH4 twice (columns 1 and 3)"},
        {{"name", "x"},
         Format::csv,
         "the header names no component; expected column names such as CH4, C2H6, N2 (valid: " +
             tervol::valid_component_names() + "), separated by commas"},
        {{"CH4", "status"},
         Format::csv,
         "the input column 2 is called 'status', the name of a result column: the output would "
         "have two columns of that name; rename it"},
        {{"CH4", "a", "a"},
         Format::jsonl,
         "the column name 'a' appears twice among the input and result columns, which JSON "
         "objects cannot hold; rename it or write CSV"},
        {{"CH4", "mn"},
         Format::jsonl,
         "the column name 'mn' appears twice among the input and result columns, which JSON "
         "objects cannot hold; rename it or write CSV"},
    };
    for (const Fault& fault : faults) {
        EXPECT_EQ(make_layout(header_of(fault.names), fault.format, result_names).error,
                  fault.error);
    }
    // Repeated pass-through columns are fine in CSV.
    EXPECT_EQ(make_layout(header_of({"CH4", "a", "a"}), Format::csv, result_names).error, "");
}

// Tokenizes the whole text in one push and then flushes with finish, so a text without a final
// line end, or with a quote left open, still yields its row.
RowBatch rows_of(std::string_view text) {
    Tokenizer tokenizer;
    RowBatch batch;
    tokenizer.push(text, batch);
    tokenizer.finish(batch);
    return batch;
}

TEST(CsvRow, FaultsAndFigures) {
    const Layout layout =
        make_layout(header_of({"name", "CH4", "N2"}), Format::csv, result_names).layout;
    struct Expect {
        std::string text;
        std::string fault;
        std::string figures; // read_components's message
    };
    // row_fault judges the row's shape and field count, and a column past the header is named by
    // its number. read_components is asked only when there is no fault, and empty cells pass. An
    // embedded NUL or line feed makes a cell no number, and the message shows the byte escaped.
    // CH4's 1e-46 draws no message, so the message reported is N2's.
    const std::vector<Expect> expects = {
        {"a,90,10\n", "", ""},
        {"a,,\n", "", ""},
        {"a,90\n", "2 fields where the header has 3", ""},
        {"a,90,10,x,y\n", "5 fields where the header has 3; the last 2 are left out of the output",
         ""},
        {"a,\"9\"0,1\n",
         "column CH4 on line 1: text after the closing quote of a field (a quote inside a field is "
         "written as two quotes)",
         ""},
        {"a,1,2,\"x\"y\n",
         "column 4 (beyond the header) on line 1: text after the closing quote of a field (a quote "
         "inside a field is written as two quotes)",
         ""},
        {"a,\"90", "a quoted field is not closed before the end of the input", ""},
        {std::string("a,10\0abc,1\n", 11), "", "column CH4: '10\\x00abc' is not a number"},
        {"a,90,-1\n", "", "column N2: '-1' is negative: figures are percentages of the gas"},
        {"a,1e39,1\n", "", "column CH4: '1e39' is out of the single-precision range"},
        {"a,1e-46,\"x\ny\"\n", "", "column N2: 'x\\x0Ay' is not a number"},
    };
    for (const Expect& expect : expects) {
        // Each text must give exactly one row, including the unclosed quote that finish delivers.
        const RowBatch batch = rows_of(expect.text);
        ASSERT_EQ(batch.rows.size(), 1u) << expect.text;
        const RowRecord& row = batch.rows.front();
        EXPECT_EQ(row_fault(layout, row), expect.fault) << expect.text;
        if (expect.fault.empty()) {
            tervol::Composition entries{};
            EXPECT_EQ(read_components(layout, batch, row, entries), expect.figures) << expect.text;
        }
    }
}

// A row with as many fields as the header is written as its raw text without the line end. Other
// rows are written field by field, quoted where needed, and padded with empty cells or cut to the
// header's width. In a row with text after a closing quote, fields before the fault are kept and
// the faulty field and all later ones are empty.
TEST(CsvOutput, InputCellsStayUnderTheirHeadings) {
    const Layout layout =
        make_layout(header_of({"name", "CH4", "N2"}), Format::csv, result_names).layout;
    const std::vector<std::pair<std::string, std::string>> cases = {
        {" \"a\" , 90 ,10\r\n", " \"a\" , 90 ,10"}, // the raw text as it was
        {"a\n", "a,,"},                             // a short row gets empty cells
        {"a,1,2,3,4\n", "a,1,2"},                   // fields that fit, written anew
        {"\"a,b\",\" x\",\"q\"\"\"\"\",4\n", "\"a,b\",\" x\",\"q\"\"\"\"\""},
        {"\"x\"y,1,2\n", ",,"}, // text after a closing quote
        {"p,\"x\"y,2\n", "p,,"},
    };
    for (const auto& [text, cells] : cases) {
        const RowBatch batch = rows_of(text);
        std::string out;
        append_input_cells(layout, batch, batch.rows.front(), out);
        EXPECT_EQ(out, cells) << text;
    }
}

// A field is quoted when it holds a comma, quote, line feed or carriage return, or begins or ends
// with a blank or tab; quotes inside are doubled. Inner blanks and the empty field are left bare.
TEST(CsvOutput, FieldsAreQuotedWhenTheyMustBe) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"plain", "plain"},
        {"", ""},
        {"a,b", "\"a,b\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"two\nlines", "\"two\nlines\""},
        {"cr\r", "\"cr\r\""},
        {" lead", "\" lead\""},
        {"trail\t", "\"trail\t\""},
        {"in side", "in side"},
    };
    for (const auto& [text, field] : cases) {
        std::string out;
        append_csv_field(out, text);
        EXPECT_EQ(out, field) << text;
    }
}

// Each cell is written with a leading comma so that it follows the input cells. With a result, the
// methane number, the inert-free methane number and the status come first, and the row ends with
// the given line end. Without a result, the status cell reads 'error' and the message follows,
// quoted here because it holds a comma.
TEST(CsvOutput, ResultCells) {
    tervol::Result result;
    result.accepted = true;
    result.calculated = true;
    result.status = 10;
    result.methane_number = 79.5f;
    result.methane_number_inert_free = 80.25f;
    std::string out;
    append_result_cells(&result, {}, false, "\r\n", out);
    EXPECT_EQ(out.substr(0, 15), ",79.5,80.25,10,");
    EXPECT_EQ(out.substr(out.size() - 2), "\r\n");
    out.clear();
    append_result_cells(nullptr, "a, b", true, "\n", out);
    EXPECT_EQ(out, ",,,error,\"a, b\",,,,,,\n");
    // Nothing combustible: status 0 and zeros from the library, no methane
    // number in the cells, the properties kept.
    tervol::Result inert;
    inert.accepted = true;
    inert.properties.density = 1.9768f;
    out.clear();
    append_result_cells(&inert, {}, true, "\n", out);
    EXPECT_EQ(out, ",,,0,no combustible component: no methane number,0,0,1.9768,0,0,0\n");
}

} // namespace

namespace {

// The quick reading of plain decimals gives read_figure's value, bit for bit.
TEST(CsvRow, PlainFiguresReadAsTheParserReadsThem) {
    // Fixed edge cases: 16777216 and 16777217 straddle 2^24, where floats stop holding every
    // integer. Others have a leading or trailing point, two points, an exponent, a sign or a
    // leading blank, which both readers must refuse or read alike.
    std::vector<std::string> texts = {"0",          "00",  "0.0",     "16777216", "16777217",
                                      "99999999",   "1.5", "98.4092", "0.0001",   "0.000000001",
                                      "5.",         ".5",  "1..2",    "1e5",      "123456789",
                                      "1234567890", "-1",  "+1",      " 1"};
    // A fixed seed makes the 300000 generated texts the same on every run.
    std::uint64_t state = 12345;
    // A 64-bit linear congruential step; the shift keeps the top 31 bits of the state.
    auto next = [&state] {
        state = state * 6364136223846793005u + 1442695040888963407u;
        return static_cast<std::uint32_t>(state >> 33);
    };
    for (int i = 0; i < 300000; ++i) {
        // Every third number goes up to 17 million, past 2^24 where rounding to float matters; the
        // others stay below one million.
        std::string text = std::to_string(next() % (i % 3 == 0 ? 17000000u : 1000000u));
        const std::size_t point = next() % (text.size() + 1);
        // The point goes inside the digits, never first or last, and every fifth text gets no
        // point.
        if (point > 0 && point < text.size() && i % 5 != 0) {
            text = text.substr(0, point) + '.' + text.substr(point);
        }
        texts.push_back(text);
    }
    for (const std::string& text : texts) {
        const tervol::ReadNumber quick = read_cell_figure(text);
        const tervol::ReadNumber parsed = tervol::read_figure(text);
        ASSERT_EQ(std::bit_cast<std::uint32_t>(quick.value),
                  std::bit_cast<std::uint32_t>(parsed.value))
            << text;
        // Only whether each reader refuses must agree, not the wording of its error.
        ASSERT_EQ(quick.error == nullptr, parsed.error == nullptr) << text;
    }
}

} // namespace
