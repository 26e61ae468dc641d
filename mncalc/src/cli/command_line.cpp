/*
 * Sends argv to the parser of the command that argv[1] names, or to the calculate parser when it
 * names none. Each command's Parsed result is wrapped into the one variant the caller handles, and
 * the exit code passes through unchanged.
 */
#include "cli/command_line.hpp"

#include <string_view>
#include <utility>

namespace mncalc {

namespace {

template <class Options> Parsed<CommandOptions> as_command(Parsed<Options> parsed) {
    if (!parsed.options) {
        return {std::nullopt, parsed.exit_code};
    }
    return {CommandOptions(std::move(*parsed.options)), parsed.exit_code};
}

} // namespace

Parsed<CommandOptions> parse_command_line(int argc, char** argv) {
    // Sub-parsers get argv shifted by one, so the command word becomes their argv[0].
    if (argc > 1) {
        const std::string_view command = argv[1];
        if (command == "blend") {
            return as_command(parse_blend(argc - 1, argv + 1));
        }
        if (command == "sensitivity") {
            return as_command(parse_sensitivity(argc - 1, argv + 1));
        }
        if (command == "uncertainty") {
            return as_command(parse_uncertainty(argc - 1, argv + 1));
        }
    }
    return as_command(parse_calculate(argc, argv));
}

} // namespace mncalc
