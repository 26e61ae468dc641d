/*
 * Feeds a CSV input to the tokenizer in blocks of up to 256 KiB. It turns a read error or a
 * tokenizer error into InputError. read_header takes the first row that is not blank, and later
 * calls to read_rows continue from the same buffer and tokenizer state. After end of input, finish
 * is called on the tokenizer only once, so a last row with no line end is still delivered.
 */
#include "csv_reader.hpp"

#include "platform/file_access.hpp"
#include "platform/input_poll.hpp"

#include <cerrno>
#include <cstring>
#include <string>

namespace mncalc {

namespace {

// 1 << 18 is 262144 bytes.
constexpr std::size_t buffer_bytes = std::size_t{1} << 18;

} // namespace

CsvReader::CsvReader(int fd) : fd_(fd), buffer_(buffer_bytes) {}

// Called only once the buffered bytes are used up, so it can start over at the buffer's start. A
// read interrupted by a signal is retried, and a read of zero bytes marks the end of input.
void CsvReader::fill_buffer() {
    begin_ = 0;
    end_ = 0;
    for (;;) {
        const std::ptrdiff_t got = platform::read_some(fd_, buffer_.data(), buffer_.size());
        if (got > 0) {
            end_ = static_cast<std::size_t>(got);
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

bool CsvReader::read_rows(RowBatch& batch, std::size_t max_rows) {
    const std::size_t before = batch.rows.size();
    while (batch.rows.size() - before < max_rows) {
        if (begin_ < end_) {
            const std::size_t read =
                tokenizer_.push(std::string_view(buffer_.data() + begin_, end_ - begin_), batch,
                                max_rows - (batch.rows.size() - before));
            begin_ += read;
            consumed_ += read;
            if (!tokenizer_.error().empty()) {
                throw InputError(tokenizer_.error());
            }
            continue;
        }
        if (eof_) {
            if (!finished_) {
                finished_ = true;
                tokenizer_.finish(batch);
                if (!tokenizer_.error().empty()) {
                    throw InputError(tokenizer_.error());
                }
            }
            break;
        }
        // Once there are rows, hand them on rather than wait for a slow pipe
        // (a row begun on whole lines is read to its end first).
        if (batch.rows.size() > before && tokenizer_.next_row_unread()) {
            break;
        }
        fill_buffer();
    }
    return batch.rows.size() > before;
}

// Reads one row at a time and skips blank rows. It keeps the header's fields, its raw text and the
// line end that followed it. The line end defaults to "\n" when the header was the input's last
// line and had none.
bool CsvReader::read_header(CsvHeader& header) {
    RowBatch batch;
    do {
        batch.clear();
        if (!read_rows(batch, 1)) {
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

bool CsvReader::input_ready() const {
    if (eof_ || begin_ < end_) {
        return true;
    }
    return platform::input_ready(fd_); // data, end of input, or an error to report
}

} // namespace mncalc
