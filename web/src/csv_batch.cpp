/*
 * Feeds CSV bytes, piece by piece, to the tokenizer and turns its rows into output lines, a binary
 * cell table and a problem list for the page. push and finish hand bytes to the tokenizer.
 * take_rows then sends the first non-blank row to read_header and every later row to write_row.
 * The header fixes the layout and line end used by all later rows. A refusal sticks: after it,
 * push and finish return false at once. Counts grow for every row, the table for the first
 * table_rows non-blank rows, the problem list for the first kept_problems failures.
 */
#include "csv_batch.hpp"

#include "tervol/calculation/calculation.hpp"
#include "tervol/csv/layout.hpp"
#include "tervol/csv/output.hpp"
#include "tervol/csv/row_rules.hpp"
#include "tervol/text/number_text.hpp"
#include "tervol/text/result_columns.hpp"
#include "tervol/text/status_text.hpp"

#include <utility>
#include <vector>

namespace web {

namespace {

// Writes the count as four bytes, lowest first. For 300 (0x12C) the bytes are 2C 01 00 00.
void append_count(std::string& out, std::size_t count) {
    const auto value = static_cast<std::uint32_t>(count);
    for (int shift = 0; shift < 32; shift += 8) {
        out += static_cast<char>((value >> shift) & 0xFFu);
    }
}

// One list is its cell count, then each cell's length and bytes. For cells "ab" and "" that is 02
// 00 00 00, 02 00 00 00 'a' 'b', 00 00 00 00.
void append_cells(std::string& out, const std::vector<std::string>& cells) {
    append_count(out, cells.size());
    for (const std::string& cell : cells) {
        append_count(out, cell.size());
        out += cell;
    }
}

// The shortest text that reads back to the same float, used for the table's number cells.
std::string shortest(float value) {
    std::string text;
    tervol::append_shortest(text, value);
    return text;
}

} // namespace

CsvBatch::CsvBatch(const tervol::EntrySettings& settings, bool properties)
    : settings_(settings), properties_(properties) {}

// The tokenizer may take only part of the bytes per call and returns how many it took, hence the
// loop. batch_ is cleared each round so every row is taken once.
bool CsvBatch::push(std::string_view bytes) {
    if (refused_) {
        return false;
    }
    while (!bytes.empty()) {
        batch_.clear();
        const std::size_t read = tokenizer_.push(bytes, batch_);
        bytes.remove_prefix(read);
        if (!take_rows()) {
            return false;
        }
    }
    return true;
}

// Flushes what the tokenizer still holds, such as a last line without a line end. Input with no
// bytes or only blank rows never reached a header, so it is refused as empty.
bool CsvBatch::finish() {
    if (refused_) {
        return false;
    }
    batch_.clear();
    tokenizer_.finish(batch_);
    if (!take_rows()) {
        return false;
    }
    if (!have_header_) {
        return refuse(tervol::csv::empty_input_message);
    }
    return true;
}

// Always returns false, so callers can return refuse(...) directly. From then on refused_ makes
// push and finish stop.
bool CsvBatch::refuse(std::string message) {
    error_ = std::move(message);
    refused_ = true;
    return false;
}

// Blank rows before the header are skipped. If the header yields no layout, the input is refused
// and the loop stops, leaving the piece's later rows unwritten.
bool CsvBatch::take_rows() {
    for (const tervol::csv::RowRecord& row : batch_.rows) {
        if (!have_header_) {
            if (row.shape == tervol::csv::RowShape::blank) {
                continue;
            }
            if (!read_header(row)) {
                return false;
            }
            continue;
        }
        write_row(row);
    }
    // The tokenizer stops at a fault that refuses the whole input (a line
    // over the length limit); the rows before it are taken above.
    if (!tokenizer_.error().empty()) {
        return refuse(tokenizer_.error());
    }
    return true;
}

// Builds the header from its fields and raw text, and make_layout checks it against the result
// column names. On success output_ gets the raw header, a comma before each result name, and the
// line end. The table's first list is the header names followed by the result names.
bool CsvBatch::read_header(const tervol::csv::RowRecord& row) {
    tervol::csv::Header header;
    for (std::uint32_t i = 0; i < row.field_count; ++i) {
        header.names.emplace_back(batch_.field(row, i));
    }
    header.raw = std::string(batch_.raw_text(row));
    // The raw text goes on with the rows after the header: its line end is
    // the CR LF, CR or LF that follows it, LF when it has none.
    const std::string_view after =
        std::string_view(batch_.raw).substr(row.raw_offset + row.raw_length);
    // substr on a view shorter than the count returns the whole view, so a tail of zero or one
    // byte needs no length check.
    header.line_end = after.substr(0, 2) == "\r\n" ? "\r\n"
                      : after.substr(0, 1) == "\r" ? "\r"
                                                   : "\n";
    const std::vector<std::string> result_names = tervol::csv::result_column_names(properties_);
    tervol::csv::LayoutOrError made =
        tervol::csv::make_layout(header, tervol::csv::Format::csv, result_names);
    if (!made.error.empty()) {
        return refuse(made.error);
    }
    // The layout is taken and have_header_ set only after make_layout succeeds, so a refused
    // header leaves both unchanged.
    layout_ = std::move(made.layout);
    have_header_ = true;
    output_ += layout_.header_raw;
    for (const std::string& name : result_names) {
        output_ += ',';
        output_ += name;
    }
    output_ += layout_.line_end;
    std::vector<std::string> cells = header.names;
    cells.insert(cells.end(), result_names.begin(), result_names.end());
    append_cells(table_, cells);
    return true;
}

// Blank rows after the header become an empty line and count nowhere. Every other row counts in
// rows_ and in exactly one of unreadable_, calculated_ or rejected_.
void CsvBatch::write_row(const tervol::csv::RowRecord& row) {
    if (row.shape == tervol::csv::RowShape::blank) {
        output_ += layout_.line_end;
        return;
    }
    ++rows_;
    // The components are read only if the row's shape passed, so the first fault found is the one
    // reported.
    std::string error = tervol::csv::row_fault(layout_, row);
    tervol::Composition entries{};
    if (error.empty()) {
        error = tervol::csv::read_components(layout_, batch_, row, entries);
    }
    // The input cells are written before either branch, so each output line starts with the row's
    // fields, followed by the result cells or the error.
    tervol::csv::append_input_cells(layout_, batch_, row, output_);

    std::vector<std::string> cells;
    // table_count_ counts failed rows too. Once it reaches table_rows no more cells are collected,
    // while the output and counts go on.
    const bool in_table = table_count_ < table_rows;
    if (in_table) {
        ++table_count_;
        for (std::uint32_t i = 0; i < row.field_count; ++i) {
            cells.emplace_back(batch_.field(row, i));
        }
    }
    if (!error.empty()) {
        ++unreadable_;
        add_problem(row.line, {}, error);
        tervol::csv::append_result_cells(nullptr, error, properties_, layout_.line_end, output_);
        if (in_table) {
            // An unreadable row's table cells are two empty methane numbers, the error status and
            // the message. With properties on, one empty cell follows per property column.
            cells.insert(cells.end(), {"", "", std::string(tervol::csv::error_status), error});
            if (properties_) {
                cells.resize(cells.size() + tervol::property_columns.size());
            }
            append_cells(table_, cells);
        }
        return;
    }

    // The figures are converted according to the batch's unit and normalize settings before the
    // calculation. A rejected result is still written, and its problem text comes from the entry's
    // refusal.
    const tervol::EnteredGas entered = tervol::enter_figures(entries, settings_);
    const tervol::Result result = tervol::calculate(entered.composition);
    tervol::csv::append_result_cells(&result, {}, properties_, layout_.line_end, output_);
    if (result.accepted) {
        ++calculated_;
    } else {
        ++rejected_;
        add_problem(row.line, {}, tervol::csv::rejected_total_message(entered.refusal));
    }
    if (in_table) {
        // Methane number cells stay empty when the result has no methane number. Property cells
        // are filled only for an accepted result.
        const bool has_mn = tervol::has_methane_number(result);
        cells.push_back(has_mn ? shortest(result.methane_number) : std::string());
        cells.push_back(has_mn ? shortest(result.methane_number_inert_free) : std::string());
        cells.push_back(std::to_string(result.status));
        cells.emplace_back(tervol::short_warning(result));
        if (properties_) {
            for (const tervol::PropertyColumn& column : tervol::property_columns) {
                cells.push_back(result.accepted ? shortest(result.properties.*column.member)
                                                : std::string());
            }
        }
        append_cells(table_, cells);
    }
}

// The caller has already raised its counter, so problem_count is 1 at the first problem. With
// kept_problems 100, problems 1 to 100 are kept and the 101st returns here. Each kept text goes in
// as a 32-bit length, then its bytes.
void CsvBatch::add_problem(std::int64_t line, std::string_view lead, std::string_view message) {
    // The failure is counted before the call: the first kept_problems are kept.
    if (problem_count() > static_cast<std::int64_t>(kept_problems)) {
        return;
    }
    std::string text = "line " + std::to_string(line) + ": ";
    text += lead;
    text += message;
    append_count(problems_, text.size());
    problems_ += text;
}

} // namespace web
