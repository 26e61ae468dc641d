// mncalc sensitivity and mncalc uncertainty with one gas.
#pragma once

#include "cli/sensitivity_options.hpp"
#include "cli/uncertainty_options.hpp"

namespace mncalc {

// Each returns the exit code.
int run_sensitivity(const SensitivityOptions& options);
int run_uncertainty(const UncertaintyOptions& options);

} // namespace mncalc
