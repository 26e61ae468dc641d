/*
 * Writes one CSV output line for a data row: the input cells, then the result cells.
 * append_input_cells copies the row's raw text when it can stand as it is, rebuilds it field by
 * field when it cannot, and pads it with empty cells to the header's width so the result cells
 * fall under their headings. append_result_cells writes the methane numbers, then the status and
 * warning, or the error status and message when there is no result. It then adds one cell for each
 * property column when asked, and ends with the line end.
 */
#include "tervol/csv/output.hpp"

#include "tervol/text/number_text.hpp"
#include "tervol/text/result_columns.hpp"
#include "tervol/text/status_text.hpp"

#include <algorithm>
#include <charconv>

namespace tervol::csv {

void append_csv_field(std::string& out, std::string_view text) {
    // Leading and trailing blanks force quotes because the tokenizer drops blanks around unquoted
    // fields.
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
            // Inner quotes are doubled: a"b is written as "a""b".
            out += '"';
        }
        out += c;
    }
    out += '"';
}

void append_input_cells(const Layout& layout, const RowBatch& batch, const RowRecord& row,
                        std::string& out) {
    const std::size_t columns = layout.column_names.size();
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
        // Commas pad the row to the header's width: 5 columns with 3 kept fields get 2 more. When
        // no field is kept, the max with 1 still gives 4 commas, which make 5 empty cells.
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

void append_result_cells(const Result* result, std::string_view error, bool properties,
                         std::string_view line_end, std::string& out) {
    // Property cells need an accepted result; whether the methane number cells are filled is
    // decided separately, by has_methane_number.
    const bool has_numbers = result != nullptr && result->accepted;
    const bool has_mn = result != nullptr && has_methane_number(*result);
    out += ',';
    if (has_mn) {
        append_shortest(out, result->methane_number);
    }
    out += ',';
    if (has_mn) {
        append_shortest(out, result->methane_number_inert_free);
    }
    out += ',';
    if (result != nullptr) {
        char digits[16];
        const auto written = std::to_chars(digits, digits + sizeof digits, result->status);
        out.append(digits, written.ptr);
        out += ',';
        append_csv_field(out, short_warning(*result));
    } else {
        out += error_status;
        out += ',';
        append_csv_field(out, error);
    }
    if (properties) {
        for (const PropertyColumn& column : property_columns) {
            out += ',';
            // Each property cell is written even when it is empty, which keeps the column count;
            // the member pointer picks the field from properties.
            if (has_numbers) {
                append_shortest(out, result->properties.*column.member);
            }
        }
    }
    out += line_end;
}

} // namespace tervol::csv
