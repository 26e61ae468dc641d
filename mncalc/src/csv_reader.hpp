// The CSV input of a batch: reads the input in pieces and hands them to the
// core's tokenizer, which splits them into rows and fields.
#pragma once

#include "tervol/csv/layout.hpp"
#include "tervol/csv/rows.hpp"
#include "tervol/csv/tokenizer.hpp"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace mncalc {

using tervol::csv::FieldSpan;
using tervol::csv::RowBatch;
using tervol::csv::RowRecord;
using tervol::csv::RowShape;
using CsvHeader = tervol::csv::Header;
using BatchFormat = tervol::csv::Format;
using BatchLayout = tervol::csv::Layout;
using BatchLayoutOrError = tervol::csv::LayoutOrError;
using tervol::csv::result_column_names;

inline BatchLayoutOrError make_batch_layout(const CsvHeader& header, BatchFormat format,
                                            const std::vector<std::string>& result_names) {
    return tervol::csv::make_layout(header, format, result_names);
}

// The input cannot be read on: a read error, or a row beyond the size limit.
class InputError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class CsvReader {
  public:
    // Longest row accepted; longer means a quote was left open, most likely.
    static constexpr std::size_t max_row_bytes = tervol::csv::Tokenizer::max_row_bytes;

    explicit CsvReader(int fd);
    CsvReader(const CsvReader&) = delete;
    CsvReader& operator=(const CsvReader&) = delete;

    // The first row that is not blank. False when the input holds none.
    bool read_header(CsvHeader& header);

    // Appends rows until `max_rows`, the end of the input, or, once it has
    // rows, until the next row would have to wait for more input. False
    // when no row was left.
    bool read_rows(RowBatch& batch, std::size_t max_rows);

    // True when reading on would not wait: input is buffered, or the input
    // has data, its end or an error; false when a slow producer (a pipe) has
    // sent nothing yet.
    bool input_ready() const;

    std::uint64_t bytes_consumed() const { return consumed_; }

  private:
    void fill_buffer();

    int fd_;
    tervol::csv::Tokenizer tokenizer_;
    std::vector<char> buffer_;
    std::size_t begin_ = 0; // unread bytes are buffer_[begin_, end_)
    std::size_t end_ = 0;
    bool eof_ = false;
    bool finished_ = false; // the tokenizer was told of the end
    std::uint64_t consumed_ = 0;
};

} // namespace mncalc
