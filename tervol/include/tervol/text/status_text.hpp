// What a status code of the calculation means, in plain English: the texts
// that every front end shows.
#pragma once

#include "tervol/calculation/calculation.hpp"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tervol {

// One sentence per remark the code carries: the base value's meaning, and
// the higher-hydrocarbon remark when 10 is added. Unknown codes get one
// sentence that says so.
std::vector<std::string_view> status_remarks(int32_t status);

// A short text for a table cell: empty for 0, remarks joined by "; ".
std::string_view short_warning(int32_t status);

// The remarks of a result: when its status 4 (or 14) means that no finite
// methane number came out (Result::no_finite_result), the first says so in
// place of status 4's general meaning; a gas with nothing combustible (status
// 0, not calculated) gets `no_combustible_remark` in place of "valid methane
// number".
std::vector<std::string_view> status_remarks(const Result& result);

// The table cell of a result: `short_warning(result.status)`, but
// `no_combustible_remark` for a gas with nothing combustible. Every front
// end's `warning` cell is this text.
std::string_view short_warning(const Result& result);

inline constexpr std::string_view no_combustible_remark =
    "no combustible component: no methane number";

} // namespace tervol
