// Text helpers of mncalc's messages.
#pragma once

#include "tervol/csv/row_rules.hpp"

namespace mncalc {

using tervol::csv::quoted_for_message;

} // namespace mncalc
