// The standard uncertainties of mncalc uncertainty: --u, --u-all and
// --u-relative.
#pragma once

#include "cli/command_line.hpp"
#include "gas_evaluation.hpp"

#include <string>

namespace mncalc {

struct UncertaintySpec {
    EntryValues named{};                               // --u NAME=VALUE
    std::array<bool, tervol::component_count> given{}; // components named by --u
    std::string error;                                 // empty when usable
};

// Reads the --u arguments; refuses unknown names and negative values.
UncertaintySpec read_uncertainty_spec(const Options& options);

// The standard uncertainty of each figure above 0 [percentage points]: --u
// where it names the component, else --u-all, else --u-relative of the
// figure, else 0; 0 for the components absent.
EntryValues standard_uncertainties(const UncertaintySpec& spec, const Options& options,
                                   const EntryValues& figures);

} // namespace mncalc
