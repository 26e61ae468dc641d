// The command line of plain mncalc: one gas, or many with --csv.
#pragma once

#include "cli/shared_options.hpp"

#include <string>

namespace mncalc {

struct CalculateOptions {
    GasArguments gas;
    BatchArguments batch;
    bool json = false;
    std::string report_path; // --listing FILE; empty: no report
    bool properties = false;
};

// Parses argv without a command name. Help and usage errors are printed here.
Parsed<CalculateOptions> parse_calculate(int argc, char** argv);

} // namespace mncalc
