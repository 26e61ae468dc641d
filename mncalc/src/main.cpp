// mncalc: methane number of one gas from the command line, or of many gases
// from a CSV file; blend limits, sensitivities and uncertainties.
#include "batch_command.hpp"
#include "blend_command.hpp"
#include "options.hpp"
#include "single_gas_command.hpp"

int main(int argc, char** argv) {
    const mncalc::ParsedCommandLine parsed = mncalc::parse_command_line(argc, argv);
    if (!parsed.options) {
        return parsed.exit_code;
    }
    const mncalc::Options& options = *parsed.options;
    if (options.batch) {
        return mncalc::run_batch(options);
    }
    switch (options.command) {
    case mncalc::Command::blend:
        return mncalc::run_blend(options);
    default:
        return mncalc::run_single_gas(options);
    }
}
