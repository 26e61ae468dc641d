// The standard uncertainties of mncalc uncertainty: --u, --u-all and
// --u-relative.
#pragma once

#include "cli/uncertainty_options.hpp"
#include "gas_evaluation.hpp"

#include <optional>
#include <string>

namespace mncalc {

struct UncertaintySpec {
    EntryValues named{};                               // --u NAME=VALUE
    std::array<bool, tervol::component_count> given{}; // components named by --u
    std::optional<float> all;                          // --u-all
    std::optional<float> relative;                     // --u-relative [% of each figure]
    std::string error;                                 // empty when usable
};

// Reads the --u arguments, refusing unknown names and negative values, and
// takes --u-all and --u-relative along.
UncertaintySpec read_uncertainty_spec(const UncertaintyOptions& options);

// The standard uncertainty of each figure above 0 [percentage points]: --u
// where it names the component, else --u-all, else --u-relative of the
// figure, else 0; 0 for the components absent.
EntryValues standard_uncertainties(const UncertaintySpec& spec, const EntryValues& figures);

} // namespace mncalc
