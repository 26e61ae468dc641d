// Output rows in CSV: the input row's own cells, then the result cells.
#pragma once

#include "tervol/calculation/calculation.hpp"
#include "tervol/csv/layout.hpp"
#include "tervol/csv/rows.hpp"

#include <string>
#include <string_view>

namespace tervol::csv {

// The status cell of a row that could not be calculated.
inline constexpr std::string_view error_status = "error";

// Appends `text` as one CSV field, quoted when it holds a separator, a quote,
// a line break or blanks at its ends.
void append_csv_field(std::string& out, std::string_view text);

// The row's own cells, one under each input heading: its raw text, with
// empty cells for the columns a short row lacks; a row with more fields than
// the header, or with text after a closing quote, has the fields that fit
// written anew.
void append_input_cells(const Layout& layout, const RowBatch& batch, const RowRecord& row,
                        std::string& out);

// The result cells after the input cells, each preceded by its comma, and
// the line end: the methane numbers and properties of an accepted result,
// its status and warning; without a result, "error" and `error`.
void append_result_cells(const Result* result, std::string_view error, bool properties,
                         std::string_view line_end, std::string& out);

} // namespace tervol::csv
