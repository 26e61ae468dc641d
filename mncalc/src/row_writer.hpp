// One CSV row in, one output row out: the row's components are read, the
// gas is calculated, and the result columns are appended to the row's raw
// text (or written as a JSON Lines object).
#pragma once

#include "csv_reader.hpp"
#include "gas_evaluation.hpp"
#include "output/json_output.hpp"
#include "tervol/csv/output.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace mncalc {

struct RowFailure {
    std::int64_t line = 0;
    std::string message; // without the line number
};

// One result cell of a row: written as CSV text, or as a JSON value.
struct Cell {
    enum class Kind { empty, number, integer, text };
    Kind kind = Kind::empty;
    float number = 0.0f;
    int decimals = -1; // CSV: fixed decimals; -1 the shortest text that reads back
    std::int64_t integer = 0;
    std::string text;

    static Cell of(float value, int decimals = -1) {
        return {Kind::number, value, decimals, 0, {}};
    }
    static Cell of_integer(std::int64_t value) { return {Kind::integer, 0.0f, -1, value, {}}; }
    static Cell of_text(std::string value) { return {Kind::text, 0.0f, -1, 0, std::move(value)}; }
};

// What a command other than the plain calculation appends to each row.
class RowAnalysis {
  public:
    virtual ~RowAnalysis() = default;
    // Names of the appended columns.
    virtual std::vector<std::string> column_names() const = 0;
    // Index among them of the status column, followed by the warning: for
    // a row that fails they carry "error" and the reason.
    virtual std::size_t status_column() const = 0;
    // One cell per column for the gas of `entries`, or false with the
    // reason in `failure` when it cannot be analysed.
    virtual bool analyse(const EntryValues& entries, const EntrySettings& settings,
                         std::vector<Cell>& cells, std::string& failure) const = 0;
};

class RowWriter {
  public:
    // `analysis` (kept by the caller) replaces the plain calculation.
    RowWriter(const BatchLayout& layout, const EntrySettings& settings, BatchFormat format,
              bool properties, const RowAnalysis* analysis = nullptr);

    // Appends the row's output to `out`. False when the row failed (it could
    // not be read, or the library rejected its sum); `failure` then says why.
    // A failed row is written all the same, its result cells carrying the error.
    bool write_row(const RowBatch& batch, const RowRecord& row, std::string& out,
                   RowFailure& failure) const;

  private:
    void write_jsonl(const RowBatch& batch, const RowRecord& row, const tervol::Result* result,
                     std::string_view error, std::string& out) const;
    void write_cells(const RowBatch& batch, const RowRecord& row, const std::vector<Cell>& cells,
                     std::string& out) const;
    // Opens a JSON Lines object and writes its input columns.
    void begin_input_object(const RowBatch& batch, const RowRecord& row, JsonWriter& json) const;

    const BatchLayout& layout_;
    EntrySettings settings_;
    BatchFormat format_;
    bool properties_;
    const RowAnalysis* analysis_;
    std::vector<std::string> result_names_;
};

using tervol::csv::append_csv_field;

} // namespace mncalc
