// The batch form of a command with --csv: many gases from a CSV input, each
// row with its answer.
#pragma once

#include "cli/blend_options.hpp"
#include "cli/calculate_options.hpp"
#include "cli/uncertainty_options.hpp"

namespace mncalc {

// Each returns the exit code.
int run_batch(const CalculateOptions& options);
int run_batch(const BlendOptions& options);
int run_batch(const UncertaintyOptions& options);

} // namespace mncalc
