// mncalc blend with one base gas: the limit, or the curve with --sweep.
#pragma once

#include "cli/blend_options.hpp"

namespace mncalc {

// Returns the exit code.
int run_blend(const BlendOptions& options);

} // namespace mncalc
