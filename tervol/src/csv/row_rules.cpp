#include "tervol/csv/row_rules.hpp"

#include "tervol/text/number_text.hpp"

namespace tervol::csv {

std::string quoted_for_message(std::string_view text) {
    constexpr char hex[] = "0123456789ABCDEF";
    std::string quoted = "'";
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            quoted += "\\x";
            quoted += hex[byte >> 4];
            quoted += hex[byte & 0xF];
        } else {
            quoted += c;
        }
    }
    quoted += '\'';
    return quoted;
}

std::string column_name(const Layout& layout, std::uint32_t column) {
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
    if (row.field_count > columns) {
        return std::to_string(row.field_count) + " fields where the header has " +
               std::to_string(columns) + "; the last " +
               std::to_string(row.field_count - columns) + " are left out of the output";
    }
    if (row.field_count < columns) {
        return std::to_string(row.field_count) + " fields where the header has " +
               std::to_string(columns);
    }
    return {};
}

std::string read_components(const Layout& layout, const RowBatch& batch, const RowRecord& row,
                            Composition& entries) {
    entries.fill(0.0f);
    for (std::uint32_t column = 0; column < row.field_count; ++column) {
        const int slot = layout.column_slot[column];
        if (slot < 0) {
            continue;
        }
        const std::string_view text = batch.field(row, column);
        const ReadNumber number = read_figure(text);
        if (number.error != nullptr) {
            return "column " + layout.column_names[column] + ": " + quoted_for_message(text) + " " +
                   number.error;
        }
        entries[static_cast<std::size_t>(slot)] = number.value;
    }
    return {};
}

} // namespace tervol::csv
