// The batch forms of the analysis commands: what `blend` and `uncertainty`
// append to each row of a CSV input.
#pragma once

#include "cli/command_line.hpp"
#include "row_writer.hpp"

#include <memory>
#include <string>

namespace mncalc {

struct RowAnalysisOrError {
    std::unique_ptr<RowAnalysis> analysis; // null for the plain calculation
    std::string error;                     // a usage error, e.g. an unreadable admixture
};

RowAnalysisOrError make_row_analysis(const Options& options);

} // namespace mncalc
