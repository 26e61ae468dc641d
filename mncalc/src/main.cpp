// mncalc: methane number of one gas from the command line, or of many gases
// from a CSV file; blend limits, sensitivities and uncertainties.
#include "cli/command_line.hpp"
#include "commands/analysis_commands.hpp"
#include "commands/batch_command.hpp"
#include "commands/blend_command.hpp"
#include "commands/single_gas_command.hpp"
#include "exit_codes.hpp"
#include "platform/standard_streams.hpp"

#include <cstdio>

int main(int argc, char** argv) {
    const mncalc::platform::ClosedStreams closed =
        mncalc::platform::occupy_closed_standard_streams();
    const mncalc::ParsedCommandLine parsed = mncalc::parse_command_line(argc, argv);
    if (!parsed.options) {
        return parsed.exit_code;
    }
    const mncalc::Options& options = *parsed.options;
    if (closed.output && options.output == "-") {
        // The null device took its place: whatever was written would be lost unseen.
        std::fprintf(stderr,
                     "mncalc: the standard output is closed: nothing can be written to it%s\n",
                     options.batch || options.sweep ? " (give -o FILE)" : "");
        return mncalc::exit_output_failed;
    }
    if (options.batch) {
        return mncalc::run_batch(options);
    }
    switch (options.command) {
    case mncalc::Command::blend:
        return mncalc::run_blend(options);
    case mncalc::Command::sensitivity:
        return mncalc::run_sensitivity(options);
    case mncalc::Command::uncertainty:
        return mncalc::run_uncertainty(options);
    default:
        return mncalc::run_single_gas(options);
    }
}
