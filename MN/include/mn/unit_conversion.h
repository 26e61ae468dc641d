// Converting the apportioned entry values to volume percent.
#pragma once

#include "mn/front_state.h"

#include <string>

namespace mn {

// Converts `entry_values` (apportioned to 100 in the unit of `unit_text`) to
// volume percent with the library's conversion (tervol::to_volume_percent):
// " Volume-%" copies; " Mol-%" weighs each slot with Z * V and " Mass-%"
// with Z * V / M, then both scale the weights to 100. Any other unit text
// copies, like volume percent.
Composition convert_to_volume_percent(const Composition& entry_values,
                                      const std::string& unit_text);

} // namespace mn
