// mncalc sensitivity and mncalc uncertainty with one gas.
#pragma once

#include "cli/command_line.hpp"

namespace mncalc {

// Each returns the exit code.
int run_sensitivity(const Options& options);
int run_uncertainty(const Options& options);

} // namespace mncalc
