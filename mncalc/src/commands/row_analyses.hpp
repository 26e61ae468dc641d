// The batch forms of the analysis commands: what `blend` and `uncertainty`
// append to each row of a CSV input.
#pragma once

#include "cli/blend_options.hpp"
#include "cli/uncertainty_options.hpp"
#include "row_writer.hpp"

#include <memory>
#include <string>

namespace mncalc {

struct RowAnalysisOrError {
    std::unique_ptr<RowAnalysis> analysis; // null for the plain calculation
    std::string error;                     // a usage error, e.g. an unreadable admixture
};

// What `blend --csv` appends: the limit of each row's gas.
RowAnalysisOrError make_blend_rows(const BlendOptions& options);

// What `uncertainty --csv` appends: each row's result and its spread.
RowAnalysisOrError make_uncertainty_rows(const UncertaintyOptions& options);

} // namespace mncalc
