// What a CSV row says and what is wrong with it: its shape against the
// header, and the figures of its component columns.
#pragma once

#include "tervol/calculation/calculation.hpp"
#include "tervol/csv/layout.hpp"
#include "tervol/csv/rows.hpp"
#include "tervol/text/message_text.hpp"
#include "tervol/text/number_text.hpp"

#include <cstdint>
#include <string>
#include <string_view>

namespace tervol::csv {

using tervol::quoted_for_message;

// The header's name of a column counted from 1, or "N (beyond the header)".
std::string column_name(const Layout& layout, std::uint32_t column);

// Why the row cannot be read as it stands (a quote left open, text after a
// closing quote, more or fewer fields than the header has); empty when its
// shape is sound. Not for blank rows.
std::string row_fault(const Layout& layout, const RowRecord& row);

// Why a row whose figures add up to a total that cannot be used is not
// calculated: "input rejected: the components " and `problem`, the text of
// tervol::entry_total_problem ("add up to 50, not 99 to 101").
std::string rejected_total_message(std::string_view problem);

// A component's figure as tervol::read_figure reads it, plain decimals
// ("98.4092", "0") without its general parser: a whole number of at most
// 2^24 divided by a power of ten up to 10^10, both exact in single
// precision, is rounded once, as the parser rounds.
ReadNumber read_cell_figure(std::string_view text);

// Reads the figures of the component columns into `entries` (0 for a
// component without a column). Empty when every one is a figure; else why
// not, naming the column.
std::string read_components(const Layout& layout, const RowBatch& batch, const RowRecord& row,
                            Composition& entries);

} // namespace tervol::csv
