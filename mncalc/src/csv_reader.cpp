#include "csv_reader.hpp"

#include "platform/file_access.hpp"
#include "platform/input_poll.hpp"

#include <cerrno>
#include <cstring>
#include <string>

namespace mncalc {

namespace {

constexpr std::size_t initial_buffer_bytes = std::size_t{1} << 18;

constexpr char quote = '"';

// A line feed, a carriage return and line feed, or a carriage return alone
// (old spreadsheet exports) ends a line and the row on it; the reader splits
// the lines the same way, so one line never holds two rows.
int is_row_end(unsigned char c) {
    return c == '\n' || c == '\r';
}
int is_trimmed_blank(unsigned char c) {
    return c == ' ' || c == '\t';
}

// Blanks only: no field at all, not even an empty one.
bool is_blank_line(std::string_view line) {
    for (char c : line) {
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') {
            return false;
        }
    }
    return true;
}

std::size_t line_end_length(std::string_view line) {
    if (line.size() >= 2 && line.substr(line.size() - 2) == "\r\n") {
        return 2;
    }
    if (!line.empty() && (line.back() == '\n' || line.back() == '\r')) {
        return 1;
    }
    return 0;
}

} // namespace

CsvReader::CsvReader(int fd) : fd_(fd), buffer_(initial_buffer_bytes) {
    set_up_parser();
}

// Strict: text after a closing quote stops the parser at that byte instead
// of reopening the quote, which would swallow every later row.
void CsvReader::set_up_parser() {
    if (csv_init(&parser_, CSV_STRICT) != 0) {
        throw InputError("cannot set up the CSV parser");
    }
    csv_set_term_func(&parser_, is_row_end);
    csv_set_space_func(&parser_, is_trimmed_blank);
}

CsvReader::~CsvReader() {
    csv_free(&parser_);
}

void CsvReader::on_field(void* text, std::size_t length, void* self) {
    RowBatch& batch = *static_cast<CsvReader*>(self)->target_;
    FieldSpan span;
    span.offset = static_cast<std::uint32_t>(batch.field_text.size());
    span.length = static_cast<std::uint32_t>(length);
    if (length > 0) {
        batch.field_text.append(static_cast<const char*>(text), length);
    }
    batch.fields.push_back(span);
}

void CsvReader::on_row_end(int, void* self) {
    static_cast<CsvReader*>(self)->row_ended_ = true;
}

void CsvReader::fill_buffer() {
    if (begin_ > 0) {
        std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
        end_ -= begin_;
        begin_ = 0;
    }
    if (end_ == buffer_.size()) {
        if (buffer_.size() > max_row_bytes) {
            throw InputError("line " + std::to_string(line_number_ + 1) + " is longer than 1 MiB");
        }
        buffer_.resize(buffer_.size() * 2);
    }
    for (;;) {
        const std::ptrdiff_t got =
            platform::read_some(fd_, buffer_.data() + end_, buffer_.size() - end_);
        if (got > 0) {
            end_ += static_cast<std::size_t>(got);
            return;
        }
        if (got == 0) {
            eof_ = true;
            return;
        }
        if (errno != EINTR) {
            throw InputError(std::string("cannot read the input: ") + std::strerror(errno));
        }
    }
}

std::size_t CsvReader::line_length(std::size_t from) const {
    const char* data = buffer_.data();
    const void* feed = std::memchr(data + from, '\n', end_ - from);
    const std::size_t feed_at =
        feed != nullptr ? static_cast<std::size_t>(static_cast<const char*>(feed) - data) : end_;
    const void* carriage_return = std::memchr(data + from, '\r', feed_at - from);
    if (carriage_return != nullptr) {
        const auto at = static_cast<std::size_t>(static_cast<const char*>(carriage_return) - data);
        if (at + 1 < end_) {
            return at + 1 + (data[at + 1] == '\n' ? 1 : 0) - from;
        }
        return eof_ ? at + 1 - from : 0; // a line feed may still follow
    }
    if (feed != nullptr) {
        return feed_at + 1 - from;
    }
    return eof_ ? end_ - from : 0;
}

bool CsvReader::next_line(std::string_view& line) {
    for (;;) {
        const std::size_t length = line_length(begin_);
        if (length > 0) {
            line = std::string_view(buffer_.data() + begin_, length);
            break;
        }
        if (eof_) {
            return false;
        }
        fill_buffer();
    }
    begin_ += line.size();
    consumed_ += line.size();
    ++line_number_;
    return true;
}

bool CsvReader::parse_line(std::string_view line) {
    std::size_t done = 0;
    while (done < line.size()) {
        done +=
            csv_parse(&parser_, line.data() + done, line.size() - done, on_field, on_row_end, this);
        if (done == line.size()) {
            break;
        }
        if (csv_error(&parser_) != CSV_EPARSE) {
            throw InputError("line " + std::to_string(line_number_) + ": " +
                             csv_strerror(csv_error(&parser_)));
        }
        if (line[done] != quote) {
            return false;
        }
        // A quote inside a field that does not start with one (12" pipe) is
        // kept as text: it is fed with the quote character switched off.
        csv_set_quote(&parser_, '\0');
        csv_parse(&parser_, line.data() + done, 1, on_field, on_row_end, this);
        csv_set_quote(&parser_, quote);
        ++done;
    }
    return true;
}

bool CsvReader::next_row(RowBatch& batch) {
    std::string_view line;
    if (!next_line(line)) {
        return false;
    }
    RowRecord row;
    row.line = line_number_;
    row.raw_offset = static_cast<std::uint32_t>(batch.raw.size());
    row.first_field = static_cast<std::uint32_t>(batch.fields.size());
    if (is_blank_line(line)) {
        row.shape = RowShape::blank;
        batch.rows.push_back(row);
        return true;
    }

    target_ = &batch;
    row_ended_ = false;
    for (;;) {
        std::string_view parsed = line;
        if (first_line_) {
            first_line_ = false;
            if (parsed.substr(0, 3) == "\xEF\xBB\xBF") {
                parsed.remove_prefix(3); // byte-order mark: kept in the raw text only
            }
        }
        batch.raw.append(line);
        if (!parse_line(parsed)) {
            // The fields before the faulty one are kept; the rest of the line
            // is left out and the next line starts afresh.
            row.shape = RowShape::text_after_quote;
            row.fault_column =
                static_cast<std::uint32_t>(batch.fields.size()) - row.first_field + 1;
            row.fault_line = line_number_;
            csv_free(&parser_);
            set_up_parser();
            break;
        }
        if (batch.raw.size() - row.raw_offset > max_row_bytes) {
            throw InputError("the row from line " + std::to_string(row.line) +
                             " is longer than 1 MiB: is a quote left open?");
        }
        if (row_ended_) {
            break;
        }
        if (!next_line(line)) {
            // End of input: a last line without line end ends its row with
            // one; anything else is inside a quote that was never closed.
            csv_parse(&parser_, "\n", 1, on_field, on_row_end, this);
            if (!row_ended_) {
                row.shape = RowShape::open_quote;
                csv_fini(&parser_, on_field, on_row_end, this);
            }
            break;
        }
    }
    const std::string_view whole = std::string_view(batch.raw).substr(row.raw_offset);
    row.raw_length = static_cast<std::uint32_t>(whole.size() - line_end_length(whole));
    row.field_count = static_cast<std::uint32_t>(batch.fields.size()) - row.first_field;
    batch.rows.push_back(row);
    target_ = nullptr;
    return true;
}

bool CsvReader::read_header(CsvHeader& header) {
    RowBatch batch;
    do {
        batch.clear();
        if (!next_row(batch)) {
            return false;
        }
    } while (batch.rows.front().shape == RowShape::blank);
    const RowRecord& row = batch.rows.front();
    header.names.clear();
    for (std::uint32_t i = 0; i < row.field_count; ++i) {
        header.names.emplace_back(batch.field(row, i));
    }
    header.raw = std::string(batch.raw_text(row));
    const std::string_view line_end =
        std::string_view(batch.raw).substr(row.raw_offset + row.raw_length);
    header.line_end = line_end.empty() ? "\n" : std::string(line_end);
    return true;
}

bool CsvReader::line_buffered() const {
    return eof_ ? begin_ < end_ : line_length(begin_) > 0;
}

bool CsvReader::input_ready() const {
    if (eof_ || line_buffered()) {
        return true;
    }
    return platform::input_ready(fd_); // data, end of input, or an error to report
}

bool CsvReader::read_rows(RowBatch& batch, std::size_t max_rows) {
    const std::size_t before = batch.rows.size();
    while (batch.rows.size() - before < max_rows) {
        // Once there are rows, hand them on rather than wait for a slow pipe.
        if (batch.rows.size() > before && !line_buffered()) {
            break;
        }
        if (!next_row(batch)) {
            break;
        }
    }
    return batch.rows.size() > before;
}

} // namespace mncalc
