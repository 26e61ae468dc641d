// A CSV file of many gases calculated as mncalc --csv calculates it, fed in
// pieces of bytes as the page reads the file: each piece gives the output of
// the rows it finishes, byte for byte what mncalc writes for them.
#pragma once

#include "tervol/composition/entry.hpp"
#include "tervol/csv/layout.hpp"
#include "tervol/csv/rows.hpp"
#include "tervol/csv/tokenizer.hpp"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace web {

class CsvBatch {
  public:
    // Rows whose cells go to table() for the page's table.
    static constexpr std::size_t table_rows = 500;
    // Problems kept in problems(); problem_count() counts them all.
    static constexpr std::size_t kept_problems = 100;

    CsvBatch(const tervol::EntrySettings& settings, bool properties);

    // Reads the next piece of the file. False when the file is refused
    // (error() says why); the rows finished before stay in output().
    bool push(std::string_view bytes);
    // The end of the file. False when it is refused.
    bool finish();

    const std::string& error() const { return error_; }

    // Output not yet taken: the header line once the header is read, then
    // one line per row. take_output() empties it.
    const std::string& output() const { return output_; }
    void take_output() { output_.clear(); }

    // Cells for the page's table: the header's names and the result
    // columns' first, then the input fields and the result cells of the
    // first table_rows rows that are not blank. Each list of cells is a
    // 32-bit count, each cell a 32-bit length and its bytes.
    const std::string& table() const { return table_; }

    // "line N: why" of the first kept_problems rows that failed, each a
    // 32-bit length and its bytes.
    const std::string& problems() const { return problems_; }
    // Rows that failed: unreadable and rejected ones.
    std::int64_t problem_count() const { return unreadable_ + rejected_; }

    // Rows not blank, calculated, rejected (their total), unreadable.
    std::int64_t rows() const { return rows_; }
    std::int64_t calculated() const { return calculated_; }
    std::int64_t rejected() const { return rejected_; }
    std::int64_t unreadable() const { return unreadable_; }

  private:
    // Takes the rows of the last piece; false once the input is refused.
    bool take_rows();
    // Records why the whole input is refused; returns false.
    bool refuse(std::string message);
    bool read_header(const tervol::csv::RowRecord& row);
    void write_row(const tervol::csv::RowRecord& row);
    // "line N: " + lead + message, while fewer than kept_problems are kept.
    void add_problem(std::int64_t line, std::string_view lead, std::string_view message);

    tervol::EntrySettings settings_;
    bool properties_;
    tervol::csv::Tokenizer tokenizer_;
    tervol::csv::RowBatch batch_;
    bool have_header_ = false;
    bool refused_ = false;
    tervol::csv::Layout layout_;
    std::string error_;
    std::string output_;
    std::string table_;
    std::string problems_;
    std::size_t table_count_ = 0;
    std::int64_t rows_ = 0;
    std::int64_t calculated_ = 0;
    std::int64_t rejected_ = 0;
    std::int64_t unreadable_ = 0;
};

} // namespace web
