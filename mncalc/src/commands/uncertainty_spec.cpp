/*
 * Reads the --u, --u-all and --u-relative options once. For each gas, it then gives every present
 * component a standard uncertainty, taken from those options in a fixed order of precedence.
 */
#include "commands/uncertainty_spec.hpp"

#include "component_arguments.hpp"

#include "tervol/analysis/arguments.hpp"
#include "tervol/text/component_names.hpp"
#include "tervol/text/number_text.hpp"

#include <cstddef>

namespace mncalc {

UncertaintySpec read_uncertainty_spec(const UncertaintyOptions& options) {
    UncertaintySpec spec;
    const ComponentArguments read =
        read_component_arguments(options.uncertainties, tervol::read_number);
    if (!read.error.empty()) {
        spec.error = "--u: " + read.error;
        return spec;
    }
    // Every slot is checked, including those --u did not name, so the first refused value ends the
    // reading with its component's formula in the message.
    for (std::size_t s = 0; s < spec.named.size(); ++s) {
        const std::string problem = tervol::argument_problem(
            tervol::Argument::uncertainty, read.figures[s],
            "--u: the uncertainty of " + std::string(tervol::component_formulas[s]));
        if (!problem.empty()) {
            spec.error = problem;
            return spec;
        }
    }
    spec.named = read.figures;
    spec.given = read.given;
    spec.all = options.uncertainty_all;
    spec.relative = options.uncertainty_relative;
    return spec;
}

EntryValues standard_uncertainties(const UncertaintySpec& spec, const EntryValues& figures) {
    EntryValues u{};
    for (std::size_t s = 0; s < u.size(); ++s) {
        // Figures of 0, negative figures and NaN fail this test, so they all keep an uncertainty
        // of 0.
        if (!(figures[s] > 0.0f)) {
            continue; // absent: nothing to vary
        }
        if (spec.given[s]) {
            u[s] = spec.named[s];
        } else if (spec.all) {
            u[s] = *spec.all;
        } else if (spec.relative) {
            // Worked in double, this is a percentage of the figure. For example, a figure of 90
            // with --u-relative 2 gives 90 × 2 / 100 = 1.8 percentage points.
            u[s] = static_cast<float>(static_cast<double>(figures[s]) *
                                      static_cast<double>(*spec.relative) / 100.0);
        }
    }
    return u;
}

} // namespace mncalc
