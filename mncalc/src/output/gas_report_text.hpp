// The plain-text answer for one gas.
#pragma once

#include "gas_evaluation.hpp"

#include <cstdint>
#include <ostream>
#include <string_view>

namespace mncalc {

// The label padded to the value column, then the value.
void write_report_line(std::ostream& out, std::string_view label, std::string_view value);

// The status code with its first remark after `label`, further remarks
// aligned under it; a result's own remarks (a status 4 without a finite
// methane number says why).
void write_status_lines(std::ostream& out, std::string_view label, int32_t status);
void write_status_lines(std::ostream& out, std::string_view label, const tervol::Result& result);

// Methane number as the dialog shows it and with four decimals, the
// inert-free methane number, the status code with its remarks, the entered
// total and the six gas properties with their units.
void write_gas_report(std::ostream& out, const EntrySettings& settings,
                      const Evaluation& evaluation);

} // namespace mncalc
