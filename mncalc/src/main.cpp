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
#include <exception>
#include <variant>

namespace {

using namespace mncalc;

// Whether the answer goes to the standard output, and whether -o FILE could
// have sent it elsewhere.
struct AnswerTarget {
    bool standard_output = true;
    bool file_possible = false;
};

AnswerTarget answer_target(const CalculateOptions& options) {
    return {options.batch.output == "-", options.batch.enabled};
}
AnswerTarget answer_target(const BlendOptions& options) {
    return {options.batch.output == "-", options.batch.enabled || options.sweep};
}
AnswerTarget answer_target(const SensitivityOptions&) {
    return {};
}
AnswerTarget answer_target(const UncertaintyOptions& options) {
    return {options.batch.output == "-", options.batch.enabled};
}

int run(const CalculateOptions& options) {
    return options.batch.enabled ? run_batch(options) : run_single_gas(options);
}
int run(const BlendOptions& options) {
    return options.batch.enabled ? run_batch(options) : run_blend(options);
}
int run(const SensitivityOptions& options) {
    return run_sensitivity(options);
}
int run(const UncertaintyOptions& options) {
    return options.batch.enabled ? run_batch(options) : run_uncertainty(options);
}

} // namespace

int main(int argc, char** argv) {
    const platform::ClosedStreams closed = platform::occupy_closed_standard_streams();
    const Parsed<CommandOptions> parsed = parse_command_line(argc, argv);
    if (!parsed.options) {
        return parsed.exit_code;
    }
    return std::visit(
        [&closed](const auto& options) {
            const AnswerTarget target = answer_target(options);
            if (closed.output && target.standard_output) {
                // The null device took its place: whatever was written would be lost unseen.
                std::fprintf(
                    stderr,
                    "mncalc: the standard output is closed: nothing can be written to it%s\n",
                    target.file_possible ? " (give -o FILE)" : "");
                return exit_output_failed;
            }
            try {
                return run(options);
            } catch (const std::exception& error) {
                // A failure no command reports itself (out of memory in a
                // worker thread, say): the workers have ended, the rows
                // written so far stay written.
                std::fprintf(stderr, "mncalc: stopped: %s\n", error.what());
                return exit_failed;
            }
        },
        *parsed.options);
}
