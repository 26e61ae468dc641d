// The command line of mncalc: the first argument names the command; without
// a name, mncalc calculates.
#pragma once

#include "cli/blend_options.hpp"
#include "cli/calculate_options.hpp"
#include "cli/sensitivity_options.hpp"
#include "cli/uncertainty_options.hpp"

#include <variant>

namespace mncalc {

using CommandOptions =
    std::variant<CalculateOptions, BlendOptions, SensitivityOptions, UncertaintyOptions>;

// Parses argv with the parser of the command it names. Help and usage errors
// are printed here; the caller then exits with `exit_code` (0 after --help,
// 2 after a usage error).
Parsed<CommandOptions> parse_command_line(int argc, char** argv);

} // namespace mncalc
