// mncalc NAME=VALUE ...: one gas.
#pragma once

#include "cli/calculate_options.hpp"

namespace mncalc {

// Returns the exit code.
int run_single_gas(const CalculateOptions& options);

} // namespace mncalc
