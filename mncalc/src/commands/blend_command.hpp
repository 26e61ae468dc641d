// mncalc blend with one base gas: the limit, or the curve with --sweep.
#pragma once

#include "cli/command_line.hpp"

namespace mncalc {

// Returns the exit code.
int run_blend(const Options& options);

} // namespace mncalc
