// mncalc NAME=VALUE ...: one gas.
#pragma once

#include "cli/command_line.hpp"

namespace mncalc {

// Returns the exit code.
int run_single_gas(const Options& options);

} // namespace mncalc
