// mncalc --csv: many gases from a CSV input.
#pragma once

#include "cli/command_line.hpp"

namespace mncalc {

// Returns the exit code.
int run_batch(const Options& options);

} // namespace mncalc
