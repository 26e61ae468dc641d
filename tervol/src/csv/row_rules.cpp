/*
 * Checks tokenized CSV rows against the Layout and reads their component cells. row_fault gives
 * the first problem with a row's shape: an unclosed quote, text after a closing quote, or a field
 * count that differs from the header. It returns an empty string when there is none.
 * read_components fills a Composition from the component columns and stops at the first cell that
 * cannot be read. read_cell_figure reads short plain decimals directly and passes every other text
 * to read_figure.
 */
#include "tervol/csv/row_rules.hpp"

namespace tervol::csv {

std::string column_name(const Layout& layout, std::uint32_t column) {
    // Columns count from 1 here, as row.fault_column does; a number past the header is shown with
    // a note.
    if (column >= 1 && column <= layout.column_names.size()) {
        return layout.column_names[column - 1];
    }
    return std::to_string(column) + " (beyond the header)";
}

std::string row_fault(const Layout& layout, const RowRecord& row) {
    const std::size_t columns = layout.column_names.size();
    if (row.shape == RowShape::open_quote) {
        return "a quoted field is not closed before the end of the input";
    }
    if (row.shape == RowShape::text_after_quote) {
        return "column " + column_name(layout, row.fault_column) + " on line " +
               std::to_string(row.fault_line) +
               ": text after the closing quote of a field (a quote inside a field is written "
               "as two quotes)";
    }
    // The shape checks come first, so a row with text after a quote and too many fields gets only
    // the quote message.
    if (row.field_count > columns) {
        return std::to_string(row.field_count) + " fields where the header has " +
               std::to_string(columns) + "; the last " + std::to_string(row.field_count - columns) +
               " are left out of the output";
    }
    // A short row is reported without a left-out clause; append_input_cells pads it instead.
    if (row.field_count < columns) {
        return std::to_string(row.field_count) + " fields where the header has " +
               std::to_string(columns);
    }
    return {};
}

std::string rejected_total_message(std::string_view problem) {
    return "input rejected: the components " + std::string(problem);
}

ReadNumber read_cell_figure(std::string_view text) {
    static constexpr float powers_of_ten[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f,
                                              1e6f, 1e7f, 1e8f, 1e9f, 1e10f};
    // Nine characters at most keep whole below 10^9, within uint32_t, and keep the digits after
    // the point within powers_of_ten.
    if (text.empty() || text.size() > 9) {
        return read_figure(text);
    }
    std::uint32_t whole = 0;
    int decimals = -1; // digits after the point; -1 without a point
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            whole = whole * 10 + static_cast<std::uint32_t>(c - '0');
            // Digits are counted as decimals only after the point has been seen.
            decimals += decimals >= 0 ? 1 : 0;
        } else if (c == '.' && decimals < 0) {
            decimals = 0;
        } else {
            return read_figure(text);
        }
    }
    // A point needs digits on both sides here; "5." and ".5" go the long way.
    if (decimals == 0 || text.front() == '.' || whole > (std::uint32_t{1} << 24)) {
        return read_figure(text);
    }
    // Both operands are exact in float, so the quotient is rounded once: "3.25" gives 325 / 100 =
    // 3.25.
    const float value = static_cast<float>(whole) / powers_of_ten[decimals < 0 ? 0 : decimals];
    return {value, nullptr};
}

std::string read_components(const Layout& layout, const RowBatch& batch, const RowRecord& row,
                            Composition& entries) {
    // Components missing from the row stay 0.
    entries.fill(0.0f);
    for (std::uint32_t column = 0; column < row.field_count; ++column) {
        // Columns that name no component are skipped.
        const int slot = layout.column_slot[column];
        if (slot < 0) {
            continue;
        }
        const std::string_view text = batch.field(row, column);
        const ReadNumber number = read_cell_figure(text);
        if (number.error != nullptr) {
            return "column " + layout.column_names[column] + ": " + quoted_for_message(text) + " " +
                   number.error;
        }
        // Each slot gets at most one cell, as make_layout refuses a component named twice.
        entries[static_cast<std::size_t>(slot)] = number.value;
    }
    return {};
}

} // namespace tervol::csv
