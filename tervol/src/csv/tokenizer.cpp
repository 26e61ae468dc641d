/*
 * Splits CSV text, fed in pieces, into rows and fields in a RowBatch: raw row text, unescaped
 * field text, FieldSpan offsets into that text, and one RowRecord per row. push takes a piece,
 * stops at a row boundary after max_rows new rows, and returns how many bytes it consumed; finish
 * flushes the last row at the end of input; after an error, both do nothing. At the end of run, a
 * row that the piece leaves unfinished is moved out of the batch into unfinished_ and put back at
 * the start of the next run, so between calls the batch holds only whole rows. A byte-by-byte
 * state machine in run handles quoting, blank trimming, a leading byte order mark and line ends
 * split across pieces, with whole_plain_row as a fast path for lines of plain fields.
 */
#include "tervol/csv/tokenizer.hpp"

#include <array>

namespace tervol::csv {

namespace {

// Every byte not set below, including every byte from 0x80 up, is plain.
enum ByteKind : std::uint8_t { plain, comma, quote, carriage_return, line_feed, blank };

constexpr std::array<std::uint8_t, 256> byte_kinds = [] {
    std::array<std::uint8_t, 256> kinds{};
    kinds[','] = comma;
    kinds['"'] = quote;
    kinds['\r'] = carriage_return;
    kinds['\n'] = line_feed;
    kinds[' '] = blank;
    kinds['\t'] = blank;
    return kinds;
}();

inline std::uint8_t kind_of(char c) {
    return byte_kinds[static_cast<unsigned char>(c)];
}

constexpr unsigned char byte_order_mark[3] = {0xEF, 0xBB, 0xBF};

// Gives 2 for a carriage return and line feed, 1 for either alone and 0 for none; finish_row uses
// it to keep the line end out of raw_length.
std::size_t line_end_length(std::string_view text) {
    if (text.size() >= 2 && text.substr(text.size() - 2) == "\r\n") {
        return 2;
    }
    if (!text.empty() && (text.back() == '\n' || text.back() == '\r')) {
        return 1;
    }
    return 0;
}

} // namespace

std::size_t Tokenizer::push(std::string_view text, RowBatch& rows, std::size_t max_rows) {
    // Nothing is consumed once stopped, and nothing when max_rows is 0.
    if (!error_.empty() || finished_ || max_rows == 0) {
        return 0;
    }
    return run(text.data(), text.data() + text.size(), rows, max_rows, false);
}

void Tokenizer::finish(RowBatch& rows) {
    if (!error_.empty() || finished_) {
        return;
    }
    const char* none = "";
    // An empty piece read as the end flushes a pending carriage return and the last row; the row
    // count is unlimited, so every remaining row is emitted.
    run(none, none, rows, std::numeric_limits<std::size_t>::max(), true);
    finished_ = true;
}

// Puts the kept row at the end of the batch, shifting its spans by where its field text now
// starts: with 40 bytes of field text already in the batch, a kept span at offset 3 moves to 43.
void Tokenizer::restore_unfinished(RowBatch& rows) {
    row_raw_offset_ = rows.raw.size();
    row_text_offset_ = rows.field_text.size();
    row_first_field_ = rows.fields.size();
    rows.raw += unfinished_.raw;
    rows.field_text += unfinished_.field_text;
    for (FieldSpan span : unfinished_.fields) {
        span.offset += static_cast<std::uint32_t>(row_text_offset_);
        rows.fields.push_back(span);
    }
    // field_offset_ was relative to the kept text, so it takes the same shift.
    field_offset_ += row_text_offset_;
    unfinished_.clear();
}

// The reverse of restore_unfinished: cuts the batch back to its last whole row and keeps the tail,
// with offsets made relative to the tail.
void Tokenizer::keep_unfinished(RowBatch& rows) {
    unfinished_.raw.assign(rows.raw, row_raw_offset_);
    unfinished_.field_text.assign(rows.field_text, row_text_offset_);
    for (std::size_t i = row_first_field_; i < rows.fields.size(); ++i) {
        FieldSpan span = rows.fields[i];
        span.offset -= static_cast<std::uint32_t>(row_text_offset_);
        unfinished_.fields.push_back(span);
    }
    field_offset_ -= row_text_offset_;
    rows.raw.resize(row_raw_offset_);
    rows.field_text.resize(row_text_offset_);
    rows.fields.resize(row_first_field_);
}

void Tokenizer::start_row(const RowBatch& rows) {
    state_ = State::row_start;
    // row_line_ is the line where the row started, which differs from line_ once a quoted field
    // runs over lines.
    row_line_ = line_;
    row_raw_offset_ = rows.raw.size();
    row_text_offset_ = rows.field_text.size();
    row_first_field_ = rows.fields.size();
    field_offset_ = row_text_offset_;
}

void Tokenizer::submit_field(RowBatch& rows) {
    std::size_t length = rows.field_text.size() - field_offset_;
    // Only unquoted fields lose trailing blanks; leading blanks are never stored, so " 5 " is
    // stored as "5", while blanks inside quotes stay.
    if (state_ == State::unquoted && trailing_blanks_ > 0) {
        length -= trailing_blanks_;
        rows.field_text.resize(field_offset_ + length);
    }
    rows.fields.push_back(
        {static_cast<std::uint32_t>(field_offset_), static_cast<std::uint32_t>(length)});
    field_offset_ = rows.field_text.size();
    trailing_blanks_ = 0;
}

bool Tokenizer::row_too_long(const RowBatch& rows, const char* at) {
    const std::size_t bytes =
        rows.raw.size() - row_raw_offset_ + static_cast<std::size_t>(at - raw_from_);
    if (bytes <= max_row_bytes) {
        return false;
    }
    error_ = "the row from line " + std::to_string(row_line_) +
             " is longer than 1 MiB: is a quote left open?";
    return true;
}

void Tokenizer::finish_row(RowBatch& rows, const char* at, RowShape shape) {
    // This piece's bytes up to at join the row's raw text before the record is built.
    rows.raw.append(raw_from_, static_cast<std::size_t>(at - raw_from_));
    raw_from_ = at;
    RowRecord row;
    row.line = row_line_;
    row.raw_offset = static_cast<std::uint32_t>(row_raw_offset_);
    const std::string_view whole = std::string_view(rows.raw).substr(row_raw_offset_);
    // raw still holds the line end, but raw_length leaves it out.
    row.raw_length = static_cast<std::uint32_t>(whole.size() - line_end_length(whole));
    row.first_field = static_cast<std::uint32_t>(row_first_field_);
    row.field_count = static_cast<std::uint32_t>(rows.fields.size() - row_first_field_);
    row.shape = shape;
    if (shape == RowShape::text_after_quote) {
        row.fault_column = fault_column_;
        row.fault_line = fault_line_;
    }
    rows.rows.push_back(row);
}

bool Tokenizer::end_line(RowBatch& rows, const char* at, std::size_t length, bool carriage_return) {
    // The line's length is the bytes from earlier pieces plus this piece's bytes up to at, less
    // the line end.
    const std::size_t seen = line_bytes_ + static_cast<std::size_t>(at - line_from_);
    // A carriage return at the limit is refused: it is not yet known
    // whether a line feed follows.
    if (seen - length + (carriage_return ? 1 : 0) >= max_line_bytes) {
        error_ = "line " + std::to_string(line_) + " is longer than 1 MiB";
        return false;
    }
    bool row_done = true;
    switch (state_) {
    case State::row_start: {
        // Reaching a line end in row_start means the line held only blanks; its raw text is
        // dropped, and a blank record with no fields is still pushed.
        rows.raw.resize(row_raw_offset_);
        raw_from_ = at;
        RowRecord row;
        row.line = row_line_;
        row.raw_offset = static_cast<std::uint32_t>(row_raw_offset_);
        row.first_field = static_cast<std::uint32_t>(row_first_field_);
        row.shape = RowShape::blank;
        rows.rows.push_back(row);
        break;
    }
    case State::row_begun:
        // After a byte order mark alone on its line, the row goes on into the next line.
        row_done = false;
        break;
    case State::quoted:
        // A line end inside quotes belongs to the field; a lone carriage return stays a carriage
        // return.
        rows.field_text += carriage_return ? (length == 2 ? "\r\n" : "\r") : "\n";
        row_done = false;
        break;
    case State::skip_line:
        // A faulty row ends here; its unfinished field was discarded when the fault was found.
        finish_row(rows, at, RowShape::text_after_quote);
        break;
    case State::field_start:
    case State::unquoted:
    case State::after_quote:
        if (row_too_long(rows, at)) {
            return false;
        }
        submit_field(rows);
        finish_row(rows, at, RowShape::record);
        break;
    }
    // A row still open is measured against the row limit at every line end it crosses.
    if (!row_done && row_too_long(rows, at)) {
        return false;
    }
    ++line_;
    // The next line starts after this line end, and only this piece's bytes of it are counted from
    // here.
    line_from_ = at;
    line_bytes_ = 0;
    if (row_done) {
        start_row(rows);
    }
    return true;
}

// The common row: a whole line in the piece, of plain bytes and commas only,
// ended by a line feed or a carriage return and line feed. Its fields are
// taken in one pass and its text copied once. Returns where its line end
// ends, or nullptr (nothing taken) for any other row.
const char* Tokenizer::whole_plain_row(RowBatch& rows, const char* p, const char* end) {
    // The spans are pushed before the text is appended, so their offsets are worked out from
    // text_offset.
    const std::size_t text_offset = rows.field_text.size();
    std::size_t field_from = 0;
    const char* at = p;
    for (; at < end; ++at) {
        const std::uint8_t kind = kind_of(*at);
        if (kind == plain) {
            continue;
        }
        if (kind != comma) {
            break;
        }
        const auto offset = static_cast<std::size_t>(at - p);
        rows.fields.push_back({static_cast<std::uint32_t>(text_offset + field_from),
                               static_cast<std::uint32_t>(offset - field_from)});
        field_from = offset + 1;
    }
    const auto length = static_cast<std::size_t>(at - p);
    const char* line_end = nullptr;
    // A carriage return as the last byte of the piece is left to the general path, since a line
    // feed may follow in the next piece.
    if (at < end && *at == '\n') {
        line_end = at + 1;
    } else if (at + 1 < end && *at == '\r' && at[1] == '\n') {
        line_end = at + 2;
    }
    // Rejection removes the spans already pushed; empty lines and lines at or over the row limit
    // go the slow way, which handles or reports them.
    if (line_end == nullptr || length == 0 || length >= max_row_bytes) {
        rows.fields.resize(row_first_field_);
        return nullptr;
    }
    // The last field is left to the line end, as an unquoted field.
    rows.field_text.append(p, length);
    // field_offset_ points at the last field inside the appended text; blanks are not plain, so
    // that field has none to trim.
    state_ = State::unquoted;
    trailing_blanks_ = 0;
    field_offset_ = text_offset + field_from;
    return line_end;
}

std::size_t Tokenizer::run(const char* begin, const char* end, RowBatch& rows, std::size_t max_rows,
                           bool at_end) {
    restore_unfinished(rows);
    // raw_from_ marks how much of this piece has been copied into rows.raw; copying is done in
    // bulk at row ends and at the end of run.
    raw_from_ = begin;
    line_from_ = begin;
    const std::size_t rows_before = rows.rows.size();
    const char* p = begin;
    bool stopped = false;
    auto line_end = [&](const char* at, std::size_t length, bool carriage_return) {
        if (!end_line(rows, at, length, carriage_return)) {
            stopped = true;
            return;
        }
        // The run stops only at a row boundary, after max_rows new rows, so the limit never splits
        // a row; the caller sees the rest through the count returned.
        if (rows.rows.size() - rows_before >= max_rows && state_ == State::row_start) {
            stopped = true;
        }
    };
    while (p < end && !stopped) {
        // A carriage return followed by a line feed is one line end; otherwise the lone carriage
        // return ends the line and the current byte is read on the next pass.
        if (pending_carriage_return_) {
            pending_carriage_return_ = false;
            if (*p == '\n') {
                ++p;
                // p is already past the line feed, so at points just after the line end.
                line_end(p, 2, true);
            } else {
                line_end(p, 1, true);
            }
            continue;
        }
        const char c = *p;
        const std::uint8_t kind = kind_of(c);
        // The carriage return is held until the next byte, possibly in the next piece, shows
        // whether a line feed follows.
        if (kind == carriage_return) {
            ++p;
            pending_carriage_return_ = true;
            continue;
        }
        if (kind == line_feed) {
            ++p;
            line_end(p, 1, false);
            continue;
        }
        // The fast path runs only at the start of a fresh line with nothing of it seen, and not
        // while a byte order mark may still come.
        if (state_ == State::row_start && !mark_possible_ && p == line_from_ && line_bytes_ == 0) {
            const char* next = whole_plain_row(rows, p, end);
            if (next != nullptr) {
                p = next;
                // whole_plain_row refuses empty lines, so p[-2] lies in the piece; it is a
                // carriage return only for a two-byte line end, because text bytes there are
                // plain.
                line_end(p, p[-2] == '\r' ? 2 : 1, p[-2] == '\r');
                continue;
            }
        }
        switch (state_) {
        case State::row_start:
            if (kind == blank) {
                ++p;
                break;
            }
            // The mark counts only as the line's first byte, and the check is made once: the first
            // byte that is not blank clears mark_possible_ either way.
            if (mark_possible_) {
                mark_possible_ = false;
                if (static_cast<unsigned char>(c) == byte_order_mark[0] && p == line_from_ &&
                    line_bytes_ == 0) {
                    // The first mark byte is stored as field text, so if the mark is not completed
                    // it stays as ordinary text.
                    state_ = State::unquoted;
                    mark_bytes_ = 1;
                    trailing_blanks_ = 0;
                    rows.field_text += c;
                    ++p;
                    break;
                }
            }
            [[fallthrough]];
        case State::row_begun:
        case State::field_start:
            if (kind == blank) {
                ++p;
            } else if (kind == comma) {
                ++p;
                // Blanks before a comma were skipped, so " ," gives an empty field; setting the
                // state to unquoted makes submit_field handle it like any unquoted field.
                state_ = State::unquoted;
                trailing_blanks_ = 0;
                submit_field(rows);
                state_ = State::field_start;
            } else if (kind == quote) {
                ++p;
                state_ = State::quoted;
            } else {
                // The first byte of an unquoted field is not consumed here; the unquoted case
                // takes it on the next pass.
                state_ = State::unquoted;
                trailing_blanks_ = 0;
            }
            break;
        case State::unquoted:
            // When all three mark bytes match, the bytes stored so far are dropped and the row
            // continues in row_begun; on a mismatch the stored bytes remain as text.
            if (mark_bytes_ > 0) {
                if (static_cast<unsigned char>(c) == byte_order_mark[mark_bytes_]) {
                    ++p;
                    if (++mark_bytes_ == 3) {
                        mark_bytes_ = 0;
                        rows.field_text.resize(field_offset_);
                        state_ = State::row_begun;
                    } else {
                        rows.field_text += c;
                    }
                    break;
                }
                mark_bytes_ = 0;
            }
            // A plain run is copied in one append and makes any earlier blanks inner ones.
            if (kind == plain) {
                const char* run_end = p + 1;
                while (run_end < end && kind_of(*run_end) == plain) {
                    ++run_end;
                }
                rows.field_text.append(p, static_cast<std::size_t>(run_end - p));
                p = run_end;
                trailing_blanks_ = 0;
            } else if (kind == comma) {
                ++p;
                submit_field(rows);
                state_ = State::field_start;
            } else {
                rows.field_text += c;
                ++p;
                // Blanks are stored but counted, so submit_field can cut them if the field ends
                // here; a quote inside an unquoted field is kept as a literal quote.
                trailing_blanks_ = kind == blank ? trailing_blanks_ + 1 : 0;
            }
            break;
        case State::quoted:
            if (kind == quote) {
                ++p;
                // A quote may end the field or be the first of a doubled quote; after_quote
                // decides.
                state_ = State::after_quote;
                blanks_after_quote_ = 0;
            } else {
                // The run stops at line ends, so that end_line adds them to the field and counts
                // the line's length.
                const char* run_end = p + 1;
                while (run_end < end && kind_of(*run_end) != quote &&
                       kind_of(*run_end) != carriage_return && kind_of(*run_end) != line_feed) {
                    ++run_end;
                }
                rows.field_text.append(p, static_cast<std::size_t>(run_end - p));
                p = run_end;
            }
            break;
        case State::after_quote:
            ++p;
            if (kind == comma) {
                submit_field(rows);
                state_ = State::field_start;
            } else if (kind == blank) {
                // Blanks after a closing quote are skipped, not stored.
                ++blanks_after_quote_;
            } else if (kind == quote) {
                // A second quote right away gives one literal quote and quoting goes on; a quote
                // after blanks following the closing quote is ignored.
                if (blanks_after_quote_ == 0) {
                    rows.field_text += '"';
                    state_ = State::quoted;
                }
            } else {
                // The fault column counts from 1: the fields already submitted in the row, plus
                // one. The partial field is cut and the rest of the line is skipped.
                fault_column_ =
                    static_cast<std::uint32_t>(rows.fields.size() - row_first_field_) + 1;
                fault_line_ = line_;
                rows.field_text.resize(field_offset_);
                state_ = State::skip_line;
            }
            break;
        case State::skip_line:
            ++p;
            // Skips only up to the line end, which the main loop then handles.
            while (p < end && kind_of(*p) != carriage_return && kind_of(*p) != line_feed) {
                ++p;
            }
            break;
        }
    }
    if (!stopped) {
        // This piece's share of the current line is added to line_bytes_, so a line spread over
        // pieces is measured whole.
        line_bytes_ += static_cast<std::size_t>(p - line_from_);
        line_from_ = p;
        if (line_bytes_ >= max_line_bytes) {
            error_ = "line " + std::to_string(line_) + " is longer than 1 MiB";
            stopped = true;
        }
    }
    if (at_end && !stopped) {
        if (pending_carriage_return_) {
            pending_carriage_return_ = false;
            // A carriage return pending at the end of input ends the line by itself.
            line_end(p, 1, true);
        }
        if (!stopped) {
            const bool empty_line = line_bytes_ == 0;
            switch (state_) {
            case State::row_start:
                // A final line without a line end that holds only blanks gives a blank record; a
                // final line that holds nothing gives none.
                if (!empty_line) {
                    RowRecord row;
                    row.line = row_line_;
                    row.raw_offset = static_cast<std::uint32_t>(row_raw_offset_);
                    row.first_field = static_cast<std::uint32_t>(row_first_field_);
                    row.shape = RowShape::blank;
                    rows.raw.resize(row_raw_offset_);
                    raw_from_ = p;
                    rows.rows.push_back(row);
                }
                break;
            case State::skip_line:
                finish_row(rows, p, RowShape::text_after_quote);
                break;
            case State::row_begun:
                if (!row_too_long(rows, p)) {
                    finish_row(rows, p, RowShape::open_quote);
                }
                break;
            case State::quoted:
                if (!row_too_long(rows, p)) {
                    // An unclosed quoted field is closed with a line feed appended and submitted,
                    // and the row is recorded as open_quote.
                    rows.field_text += '\n';
                    submit_field(rows);
                    finish_row(rows, p, RowShape::open_quote);
                }
                break;
            case State::field_start:
            case State::unquoted:
            case State::after_quote:
                if (!row_too_long(rows, p)) {
                    submit_field(rows);
                    finish_row(rows, p, RowShape::record);
                }
                break;
            }
            start_row(rows);
        }
    }
    if (error_.empty()) {
        // On success, the rest of the piece's raw text is copied and the unfinished row moved
        // aside, leaving only whole rows in the batch.
        rows.raw.append(raw_from_, static_cast<std::size_t>(p - raw_from_));
        keep_unfinished(rows);
    } else {
        // The unfinished row is dropped with the rest of the input.
        rows.raw.resize(row_raw_offset_);
        rows.field_text.resize(row_text_offset_);
        rows.fields.resize(row_first_field_);
    }
    // The count falls short of the piece when max_rows or an error stopped the reading.
    return static_cast<std::size_t>(p - begin);
}

} // namespace tervol::csv
