// Splits CSV text into rows and fields as it arrives, in pieces of any size:
// a piece may end anywhere, even inside a quoted field or between the
// carriage return and the line feed of a line end. No threads, no I/O: the
// caller reads the input and hands it on.
//
// The rules:
// - A line ends with a line feed, a carriage return and line feed, or a
//   carriage return alone (old spreadsheet exports); outside quotes a line
//   end ends the row. Each row's raw text keeps its line end as it was.
// - A line of blanks (spaces, tabs) or nothing is a blank row.
// - Fields are separated by commas. Blanks around an unquoted field are not
//   part of it; a quote inside it (12" pipe) is text.
// - A field that starts with a quote runs to the closing quote, across
//   commas and line ends; two quotes inside it stand for one. Blanks after
//   the closing quote are dropped, and so is a quote after them. Any other
//   text after the closing quote is a fault of the row: its fields from the
//   faulty one on are not read, and the next line starts a new row.
// - A byte-order mark at the start of the first row that is not blank is
//   kept in its raw text and is no part of its first field.
// - At the end of the input a quoted field still open ends the row, with a
//   line feed appended to the field; the row is marked as such.
// - A line of 2 MiB or more, or a row of more than 1 MiB, stops the input.
#pragma once

#include "tervol/csv/rows.hpp"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace tervol::csv {

class Tokenizer {
  public:
    // Longest row accepted; longer means a quote was left open, most likely.
    static constexpr std::size_t max_row_bytes = std::size_t{1} << 20;
    // A line reaching this length before its end is refused.
    static constexpr std::size_t max_line_bytes = 2 * max_row_bytes;

    // Reads `text` until its end, or until `max_rows` rows are finished, and
    // appends the finished rows to `rows`; returns the bytes read. A row not
    // yet finished is kept by the tokenizer, so the next piece may go to
    // another batch. Reads nothing once error() is set.
    std::size_t push(std::string_view text, RowBatch& rows,
                     std::size_t max_rows = std::numeric_limits<std::size_t>::max());

    // The end of the input: finishes the row in progress, if any.
    void finish(RowBatch& rows);

    // Why the input cannot be read on (a line or a row beyond the limits);
    // empty while it can. Rows finished before the fault are handed on.
    const std::string& error() const { return error_; }

    // The line being read, counted from 1.
    std::int64_t line() const { return line_; }

    // True while the next row has not yet had a whole line: a reader that
    // has rows to hand on then need not wait for more input.
    bool next_row_unread() const { return line_ == row_line_; }

  private:
    enum class State : std::uint8_t {
        row_start,   // blanks only on the row's first line so far
        row_begun,   // a byte-order mark, no field yet
        field_start, // after a comma
        unquoted,
        quoted,
        after_quote, // after a quote inside a quoted field: its end, or half of a pair
        skip_line    // text after a closing quote: the rest of the line is not read
    };

    std::size_t run(const char* begin, const char* end, RowBatch& rows, std::size_t max_rows,
                    bool at_end);
    // A line end of `length` bytes just before `at`; false when the input
    // stops here.
    bool end_line(RowBatch& rows, const char* at, std::size_t length, bool carriage_return);
    const char* whole_plain_row(RowBatch& rows, const char* p, const char* end);
    void submit_field(RowBatch& rows);
    bool row_too_long(const RowBatch& rows, const char* at);
    void finish_row(RowBatch& rows, const char* at, RowShape shape);
    void start_row(const RowBatch& rows);
    void keep_unfinished(RowBatch& rows);
    void restore_unfinished(RowBatch& rows);

    State state_ = State::row_start;
    bool pending_carriage_return_ = false;
    bool mark_possible_ = true;   // no row but blank ones yet: a byte-order mark may come
    std::uint8_t mark_bytes_ = 0; // bytes of a byte-order mark matched so far
    bool finished_ = false;
    std::uint32_t trailing_blanks_ = 0; // of the unquoted field
    std::uint32_t blanks_after_quote_ = 0;
    std::int64_t line_ = 1;
    std::int64_t row_line_ = 1;
    std::uint32_t fault_column_ = 0;
    std::int64_t fault_line_ = 0;
    std::string error_;

    // The row in progress, in the batch being filled.
    std::size_t row_raw_offset_ = 0;
    std::size_t row_text_offset_ = 0;
    std::size_t row_first_field_ = 0;
    std::size_t field_offset_ = 0; // the current field's text in field_text

    // Within run(): where the raw text not yet copied and the line begin.
    const char* raw_from_ = nullptr;
    const char* line_from_ = nullptr;
    std::size_t line_bytes_ = 0; // of the current line, before line_from_

    // An unfinished row between two pieces, offsets taken from its start.
    RowBatch unfinished_;
};

} // namespace tervol::csv
