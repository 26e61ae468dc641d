#include "row_writer.hpp"

#include "output/json_output.hpp"
#include "tervol/text/number_text.hpp"
#include "tervol/text/result_columns.hpp"
#include "tervol/text/status_text.hpp"
#include "text_util.hpp"

#include <algorithm>

namespace mncalc {

namespace {

constexpr std::string_view error_status = "error";

} // namespace

void append_csv_field(std::string& out, std::string_view text) {
    const bool needs_quotes = text.find_first_of(",\"\r\n") != std::string_view::npos ||
                              (!text.empty() && (text.front() == ' ' || text.front() == '\t' ||
                                                 text.back() == ' ' || text.back() == '\t'));
    if (!needs_quotes) {
        out += text;
        return;
    }
    out += '"';
    for (char c : text) {
        if (c == '"') {
            out += '"';
        }
        out += c;
    }
    out += '"';
}

RowWriter::RowWriter(const BatchLayout& layout, const EntrySettings& settings, BatchFormat format,
                     bool properties, const RowAnalysis* analysis)
    : layout_(layout), settings_(settings), format_(format), properties_(properties),
      analysis_(analysis), result_names_(analysis != nullptr ? analysis->column_names()
                                                             : result_column_names(properties)) {}

std::string RowWriter::read_entries(const RowBatch& batch, const RowRecord& row,
                                    EntryValues& entries) const {
    entries.fill(0.0f);
    for (std::uint32_t column = 0; column < row.field_count; ++column) {
        const int slot = layout_.column_slot[column];
        if (slot < 0) {
            continue;
        }
        const std::string_view text = batch.field(row, column);
        const tervol::ReadNumber number = tervol::read_figure(text);
        if (number.error != nullptr) {
            return "column " + layout_.column_names[column] + ": " + quoted_for_message(text) +
                   " " + number.error;
        }
        entries[static_cast<std::size_t>(slot)] = number.value;
    }
    return {};
}

bool RowWriter::write_row(const RowBatch& batch, const RowRecord& row, std::string& out,
                          RowFailure& failure) const {
    if (row.shape == RowShape::blank) {
        if (format_ == BatchFormat::csv) {
            out += layout_.line_end;
        }
        return true;
    }

    std::string error;
    const std::size_t columns = layout_.column_names.size();
    if (row.shape == RowShape::open_quote) {
        error = "a quoted field is not closed before the end of the input";
    } else if (row.shape == RowShape::text_after_quote) {
        error = "column " + column_name(row.fault_column) + " on line " +
                std::to_string(row.fault_line) +
                ": text after the closing quote of a field (a quote inside a field is written "
                "as two quotes)";
    } else if (row.field_count > columns) {
        error = std::to_string(row.field_count) + " fields where the header has " +
                std::to_string(columns) + "; the last " +
                std::to_string(row.field_count - columns) + " are left out of the output";
    } else if (row.field_count < columns) {
        error = std::to_string(row.field_count) + " fields where the header has " +
                std::to_string(columns);
    }
    EntryValues entries{};
    if (error.empty()) {
        error = read_entries(batch, row, entries);
    }
    if (analysis_ != nullptr) {
        std::vector<Cell> cells;
        if (error.empty() && analysis_->analyse(entries, settings_, cells, error)) {
            write_cells(batch, row, cells, out);
            return true;
        }
        cells.assign(result_names_.size(), Cell{});
        cells[analysis_->status_column()] = Cell::of_text(std::string(error_status));
        cells[analysis_->status_column() + 1] = Cell::of_text(error);
        write_cells(batch, row, cells, out);
        failure = {row.line, error};
        return false;
    }
    if (!error.empty()) {
        failure = {row.line, error};
        if (format_ == BatchFormat::csv) {
            write_csv(batch, row, nullptr, error, out);
        } else {
            write_jsonl(batch, row, nullptr, error, out);
        }
        return false;
    }

    const Evaluation evaluation = evaluate(entries, settings_);
    if (format_ == BatchFormat::csv) {
        write_csv(batch, row, &evaluation.result, {}, out);
    } else {
        write_jsonl(batch, row, &evaluation.result, {}, out);
    }
    if (evaluation.result.accepted) {
        return true;
    }
    failure = {row.line, unusable_total_message(evaluation.entry_total, settings_)};
    return false;
}

std::string RowWriter::column_name(std::uint32_t column) const {
    if (column >= 1 && column <= layout_.column_names.size()) {
        return layout_.column_names[column - 1];
    }
    return std::to_string(column) + " (beyond the header)";
}

void RowWriter::write_input_cells(const RowBatch& batch, const RowRecord& row,
                                  std::string& out) const {
    const std::size_t columns = layout_.column_names.size();
    if (row.shape == RowShape::text_after_quote || row.field_count > columns) {
        // The raw text would put the result cells under the wrong headings:
        // the fields that fit are written anew.
        const std::size_t kept = std::min<std::size_t>(row.field_count, columns);
        for (std::uint32_t column = 0; column < kept; ++column) {
            if (column > 0) {
                out += ',';
            }
            append_csv_field(out, batch.field(row, column));
        }
        out.append(columns - std::max<std::size_t>(kept, 1), ',');
        return;
    }
    out += batch.raw_text(row);
    // A short row gets empty cells, so that its result cells stand under
    // their headings all the same.
    if (row.field_count > 0 && row.field_count < columns) {
        out.append(columns - row.field_count, ',');
    }
}

void RowWriter::write_csv(const RowBatch& batch, const RowRecord& row, const tervol::Result* result,
                          std::string_view error, std::string& out) const {
    write_input_cells(batch, row, out);
    const bool has_numbers = result != nullptr && result->accepted;
    out += ',';
    if (has_numbers) {
        tervol::append_shortest(out, result->methane_number);
    }
    out += ',';
    if (has_numbers) {
        tervol::append_shortest(out, result->methane_number_inert_free);
    }
    out += ',';
    if (result != nullptr) {
        out += std::to_string(result->status);
        out += ',';
        append_csv_field(out, tervol::short_warning(result->status));
    } else {
        out += error_status;
        out += ',';
        append_csv_field(out, error);
    }
    if (properties_) {
        for (const tervol::PropertyColumn& column : tervol::property_columns) {
            out += ',';
            if (has_numbers) {
                tervol::append_shortest(out, result->properties.*column.member);
            }
        }
    }
    out += layout_.line_end;
}

Json RowWriter::input_object(const RowBatch& batch, const RowRecord& row) const {
    // Keys are known to be unique (the header was checked), so they are
    // appended without the search that operator[] does.
    Json object = Json::object();
    auto& members = object.get_ref<Json::object_t&>();
    members.reserve(layout_.column_names.size() + result_names_.size());
    // Every object has every input column: null where a short row has no field.
    for (std::uint32_t column = 0; column < layout_.column_names.size(); ++column) {
        members.emplace_back(layout_.column_names[column],
                             column < row.field_count ? Json(std::string(batch.field(row, column)))
                                                      : Json(nullptr));
    }
    return object;
}

void RowWriter::write_cells(const RowBatch& batch, const RowRecord& row,
                            const std::vector<Cell>& cells, std::string& out) const {
    if (format_ == BatchFormat::csv) {
        write_input_cells(batch, row, out);
        for (const Cell& cell : cells) {
            out += ',';
            switch (cell.kind) {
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
    Json object = input_object(batch, row);
    auto& members = object.get_ref<Json::object_t&>();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const Cell& cell = cells[i];
        Json value = cell.kind == Cell::Kind::number                       ? Json(cell.number)
                     : cell.kind == Cell::Kind::integer                    ? Json(cell.integer)
                     : cell.kind == Cell::Kind::text && !cell.text.empty() ? Json(cell.text)
                                                                           : Json(nullptr);
        members.emplace_back(result_names_[i], std::move(value));
    }
    out += dump(object);
    out += '\n';
}

void RowWriter::write_jsonl(const RowBatch& batch, const RowRecord& row,
                            const tervol::Result* result, std::string_view error,
                            std::string& out) const {
    Json object = input_object(batch, row);
    auto& members = object.get_ref<Json::object_t&>();
    auto add = [&members](const std::string& key, Json value) {
        members.emplace_back(key, std::move(value));
    };
    const bool has_numbers = result != nullptr && result->accepted;
    const std::vector<std::string>& names = result_names_;
    add(names[0], has_numbers ? Json(result->methane_number) : Json(nullptr));
    add(names[1], has_numbers ? Json(result->methane_number_inert_free) : Json(nullptr));
    if (result != nullptr) {
        add(names[2], result->status);
        const std::string_view warning = tervol::short_warning(result->status);
        add(names[3], warning.empty() ? Json(nullptr) : Json(std::string(warning)));
    } else {
        add(names[2], std::string(error_status));
        add(names[3], std::string(error));
    }
    if (properties_) {
        for (std::size_t i = 0; i < tervol::property_columns.size(); ++i) {
            add(names[4 + i], has_numbers
                                  ? Json(result->properties.*tervol::property_columns[i].member)
                                  : Json(nullptr));
        }
    }
    out += dump(object);
    out += '\n';
}

} // namespace mncalc
