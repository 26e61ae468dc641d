// mncalc: methane number of one gas from the command line, or of many gases
// from a CSV file; blend limits, sensitivities and uncertainties.
#include "analysis_commands.hpp"
#include "batch_command.hpp"
#include "blend_command.hpp"
#include "options.hpp"
#include "platform/standard_streams.hpp"
#include "single_gas_command.hpp"

int main(int argc, char** argv) {
    const mncalc::platform::ClosedStreams closed =
        mncalc::platform::occupy_closed_standard_streams();
    mncalc::ParsedCommandLine parsed = mncalc::parse_command_line(argc, argv);
    if (!parsed.options) {
        return parsed.exit_code;
    }
    parsed.options->standard_output_closed = closed.output;
    const mncalc::Options& options = *parsed.options;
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
