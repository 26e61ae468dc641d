/*
 * Checks a parsed CSV header and builds the Layout used for every row after it. The Layout holds
 * the header names, the header's raw text and line end, and for each column the component slot it
 * names, or -1. make_layout stops at the first problem and returns it in error: a component named
 * in two columns, no component at all, or, depending on the output format, an input name that
 * would clash with a result column. result_column_names supplies the result names that the caller
 * passes in.
 */
#include "tervol/csv/layout.hpp"

#include "tervol/text/component_names.hpp"
#include "tervol/text/result_columns.hpp"

#include <algorithm>
#include <array>

namespace tervol::csv {

std::vector<std::string> result_column_names(bool properties) {
    // The fixed result columns come first; property columns follow in property_columns order.
    std::vector<std::string> names(tervol::result_columns.begin(), tervol::result_columns.end());
    if (properties) {
        for (const tervol::PropertyColumn& column : tervol::property_columns) {
            names.emplace_back(column.name);
        }
    }
    return names;
}

LayoutOrError make_layout(const Header& header, Format format,
                          const std::vector<std::string>& result_names) {
    LayoutOrError made;
    Layout& layout = made.layout;
    layout.column_names = header.names;
    layout.header_raw = header.raw;
    layout.line_end = header.line_end;

    // For each component slot, this holds the first column that names it, so a duplicate can be
    // reported; -1 means none yet.
    std::array<int, tervol::component_count> column_of{};
    column_of.fill(-1);
    bool any_component = false;
    for (std::size_t column = 0; column < header.names.size(); ++column) {
        const auto index = tervol::component_index(header.names[column]);
        // Every header column gets an entry, -1 for columns that are not components, so
        // column_slot can be indexed by column number.
        layout.column_slot.push_back(index ? *index : -1);
        if (!index) {
            continue;
        }
        auto& seen = column_of[static_cast<std::size_t>(*index)];
        if (seen >= 0) {
            // Column numbers in the message count from 1: columns 0 and 3 both naming CH4 are
            // reported as columns 1 and 4.
            made.error = "the header names " +
                         std::string(tervol::component_formulas[static_cast<std::size_t>(*index)]) +
                         " twice (columns " + std::to_string(seen + 1) + " and " +
                         std::to_string(column + 1) + ")";
            return made;
        }
        seen = static_cast<int>(column);
        any_component = true;
    }
    if (!any_component) {
        made.error = "the header names no component; expected column names such as CH4, C2H6, "
                     "N2 (valid: " +
                     tervol::valid_component_names() + "), separated by commas";
        return made;
    }

    // For CSV only a clash with a result name is refused; repeated input names that are not
    // components remain allowed.
    if (format == Format::csv) {
        for (std::size_t column = 0; column < header.names.size(); ++column) {
            if (std::find(result_names.begin(), result_names.end(), header.names[column]) !=
                result_names.end()) {
                made.error = "the input column " + std::to_string(column + 1) + " is called '" +
                             header.names[column] +
                             "', the name of a result column: the output would have two columns "
                             "of that name; rename it";
                return made;
            }
        }
    }
    // In JSON Lines every name becomes an object key, so repeats among the input columns
    // themselves count as well as clashes with result names. Sorting puts equal names side by side
    // for adjacent_find, which reports the first such pair in sorted order.
    if (format == Format::jsonl) {
        std::vector<std::string> keys = header.names;
        keys.insert(keys.end(), result_names.begin(), result_names.end());
        std::vector<std::string> sorted = keys;
        std::sort(sorted.begin(), sorted.end());
        const auto repeated = std::adjacent_find(sorted.begin(), sorted.end());
        if (repeated != sorted.end()) {
            made.error = "the column name '" + *repeated +
                         "' appears twice among the input and result columns, which JSON "
                         "objects cannot hold; rename it or write CSV";
            return made;
        }
    }
    return made;
}

} // namespace tervol::csv
