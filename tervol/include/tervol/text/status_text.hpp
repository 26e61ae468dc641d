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
// place of status 4's general meaning. The short warning stays the status
// code's, so that a table cell is the same in every front end.
std::vector<std::string_view> status_remarks(const Result& result);

} // namespace tervol
