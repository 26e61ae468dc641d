// What the header of a CSV input says: which column holds which component.
#pragma once

#include <string>
#include <vector>

namespace tervol::csv {

// How a batch writes its rows: CSV, or JSON Lines (one object per row).
enum class Format { csv, jsonl };

struct Header {
    std::vector<std::string> names;
    std::string raw;      // the header line as it stands, without its line end
    std::string line_end; // the header line's own: "\r\n", "\r" or "\n" (also when it has none)
};

struct Layout {
    std::vector<std::string> column_names;
    std::vector<int> column_slot; // component index 0 to 16, or -1 for a passed-through column
    std::string header_raw;
    std::string line_end;
};

struct LayoutOrError {
    Layout layout;
    std::string error; // empty when the header is usable
};

// Refuses a header that names a component twice or none at all, and for
// JSON Lines a header whose names are not unique or clash with one of
// `result_names`, the columns appended to every row.
LayoutOrError make_layout(const Header& header, Format format,
                          const std::vector<std::string>& result_names);

// Names of the columns appended to every row, in order.
std::vector<std::string> result_column_names(bool properties);

// Why an input without a header line is refused as a whole.
inline constexpr const char* empty_input_message =
    "the input is empty: expected a header line that names the components, e.g. "
    "name,CH4,C2H6,N2";

} // namespace tervol::csv
