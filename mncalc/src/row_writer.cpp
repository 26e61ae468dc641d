/*
 * Turns one parsed CSV row into its output line. write_row first checks the row's shape and then
 * reads its components, so the first error found is the one reported. It then takes one of three
 * routes: cells from a RowAnalysis, an error row, or the library's evaluation. In CSV, the row's
 * own input cells are repeated before the result cells. In JSON Lines, an object of the input
 * columns gets result keys from result_names_, which is fixed at construction and indexed in step
 * with the cells. A row that fails is still written, and RowFailure records its line and message.
 */
#include "row_writer.hpp"

#include "output/json_output.hpp"
#include "tervol/csv/row_rules.hpp"
#include "tervol/text/number_text.hpp"
#include "tervol/text/result_columns.hpp"
#include "tervol/text/status_text.hpp"

#include <algorithm>

namespace mncalc {

using tervol::csv::error_status;

// result_names_ holds the analysis's own column names when there is an analysis, and otherwise the
// plain result columns, with the property columns only when properties is set.
RowWriter::RowWriter(const BatchLayout& layout, const EntrySettings& settings, BatchFormat format,
                     bool properties, const RowAnalysis* analysis)
    : layout_(layout), settings_(settings), format_(format), properties_(properties),
      analysis_(analysis), result_names_(analysis != nullptr ? analysis->column_names()
                                                             : result_column_names(properties)) {}

bool RowWriter::write_row(const RowBatch& batch, const RowRecord& row, std::string& out,
                          RowFailure& failure) const {
    // A blank line stays a blank line in CSV so input and output line up; JSON Lines writes
    // nothing for it, since a blank line is no row.
    if (row.shape == RowShape::blank) {
        if (format_ == BatchFormat::csv) {
            out += layout_.line_end;
        }
        return true;
    }

    // Components are read only when the row's shape has no fault, so a short row reports its field
    // count and not a missing number; on any error, entries stay all zero.
    std::string error = tervol::csv::row_fault(layout_, row);
    EntryValues entries{};
    if (error.empty()) {
        error = tervol::csv::read_components(layout_, batch, row, entries);
    }
    if (analysis_ != nullptr) {
        std::vector<Cell> cells;
        // analyse is not called for a row that could not be read, thanks to the short-circuit; a
        // false return leaves its reason in error for the block below.
        if (error.empty() && analysis_->analyse(entries, settings_, cells, error)) {
            write_cells(batch, row, cells, out);
            return true;
        }
        // Every result cell starts empty, then the status column gets the text "error" and the
        // next column gets the reason; this needs status_column() + 1 to be below the number of
        // names.
        cells.assign(result_names_.size(), Cell{});
        cells[analysis_->status_column()] = Cell::of_text(std::string(error_status));
        cells[analysis_->status_column() + 1] = Cell::of_text(error);
        write_cells(batch, row, cells, out);
        failure = {row.line, error};
        return false;
    }
    // Without an analysis, an unreadable row gets its result cells from a null result, so only
    // status and warning carry anything.
    if (!error.empty()) {
        failure = {row.line, error};
        if (format_ == BatchFormat::csv) {
            tervol::csv::append_input_cells(layout_, batch, row, out);
            tervol::csv::append_result_cells(nullptr, error, properties_, layout_.line_end, out);
        } else {
            write_jsonl(batch, row, nullptr, error, out);
        }
        return false;
    }

    // The evaluation is written even when the library rejects the sum, as with the status -1 of a
    // gas adding up to 50; the row still counts as failed and the message is built from the entry
    // total.
    const Evaluation evaluation = evaluate(entries, settings_);
    if (format_ == BatchFormat::csv) {
        tervol::csv::append_input_cells(layout_, batch, row, out);
        tervol::csv::append_result_cells(&evaluation.result, {}, properties_, layout_.line_end,
                                         out);
    } else {
        write_jsonl(batch, row, &evaluation.result, {}, out);
    }
    if (evaluation.result.accepted) {
        return true;
    }
    failure = {row.line, unusable_total_message(evaluation.entry_total, settings_)};
    return false;
}

void RowWriter::begin_input_object(const RowBatch& batch, const RowRecord& row,
                                   JsonWriter& json) const {
    // Every object has every input column: null where a short row has no field.
    json.begin_object();
    // A short row gets null for each missing column; for example, 3 fields under a 5-column header
    // gives nulls for columns 3 and 4.
    for (std::uint32_t column = 0; column < layout_.column_names.size(); ++column) {
        json.key(layout_.column_names[column]);
        if (column < row.field_count) {
            json.text(batch.field(row, column));
        } else {
            json.null();
        }
    }
}

void RowWriter::write_cells(const RowBatch& batch, const RowRecord& row,
                            const std::vector<Cell>& cells, std::string& out) const {
    if (format_ == BatchFormat::csv) {
        tervol::csv::append_input_cells(layout_, batch, row, out);
        for (const Cell& cell : cells) {
            out += ',';
            switch (cell.kind) {
            // An empty cell writes only its separating comma, so the column count stays the same.
            case Cell::Kind::empty:
                break;
            case Cell::Kind::number:
                if (cell.decimals >= 0) {
                    tervol::append_fixed(out, cell.number, cell.decimals);
                } else {
                    tervol::append_shortest(out, cell.number);
                }
                break;
            case Cell::Kind::integer:
                out += std::to_string(cell.integer);
                break;
            case Cell::Kind::text:
                append_csv_field(out, cell.text);
                break;
            }
        }
        out += layout_.line_end;
        return;
    }
    JsonWriter json(out);
    begin_input_object(batch, row, json);
    // Each cell's key is taken from result_names_ by position, so an analysis must give one cell
    // per name.
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const Cell& cell = cells[i];
        json.key(result_names_[i]);
        if (cell.kind == Cell::Kind::number) {
            json.number(cell.number);
        } else if (cell.kind == Cell::Kind::integer) {
            json.integer(cell.integer);
        } else if (cell.kind == Cell::Kind::text && !cell.text.empty()) {
            json.text(cell.text);
        } else {
            json.null();
        }
    }
    json.end_object();
    out += '\n';
}

void RowWriter::write_jsonl(const RowBatch& batch, const RowRecord& row,
                            const tervol::Result* result, std::string_view error,
                            std::string& out) const {
    JsonWriter json(out);
    begin_input_object(batch, row, json);
    // Properties need an accepted result, while the methane numbers need has_methane_number; an
    // accepted gas with nothing combustible therefore gets null methane numbers but real
    // properties.
    const bool has_numbers = result != nullptr && result->accepted;
    const bool has_mn = result != nullptr && tervol::has_methane_number(*result);
    const std::vector<std::string>& names = result_names_;
    const auto number = [&json](const std::string& key, const float* value) {
        json.key(key);
        if (value != nullptr) {
            json.number(*value);
        } else {
            json.null();
        }
    };
    // The order of names is fixed by position: 0 and 1 are the methane numbers, 2 is status, 3 is
    // warning, and 4 onward are the properties.
    number(names[0], has_mn ? &result->methane_number : nullptr);
    number(names[1], has_mn ? &result->methane_number_inert_free : nullptr);
    json.key(names[2]);
    // With a result, status is the library's integer; without one, status is the text "error" and
    // the warning is the reason, as in CSV.
    if (result != nullptr) {
        json.integer(result->status);
        const std::string_view warning = tervol::short_warning(*result);
        json.key(names[3]);
        if (warning.empty()) {
            json.null();
        } else {
            json.text(warning);
        }
    } else {
        json.text(error_status);
        json.key(names[3]);
        json.text(error);
    }
    if (properties_) {
        // Each property column names its member of the properties struct through a member pointer,
        // so the keys and the values come from the same table.
        for (std::size_t i = 0; i < tervol::property_columns.size(); ++i) {
            number(names[4 + i], has_numbers
                                     ? &(result->properties.*tervol::property_columns[i].member)
                                     : nullptr);
        }
    }
    json.end_object();
    out += '\n';
}

} // namespace mncalc
