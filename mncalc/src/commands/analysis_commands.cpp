/*
 * Runs sensitivity and uncertainty for one gas given on the command line and prints the answer as
 * text or JSON to standard output. Both read the gas the same way, call the library analysis, then
 * flush the output. In the exit code, an output failure comes first, then a rejected gas
 * (exit_failed_rows); otherwise the result is exit_ok.
 */
#include "commands/analysis_commands.hpp"

#include "batch/progress_bar.hpp"
#include "commands/uncertainty_spec.hpp"
#include "component_arguments.hpp"
#include "exit_codes.hpp"
#include "gas_evaluation.hpp"
#include "output/analysis_report.hpp"
#include "output/json_output.hpp"
#include "platform/file_access.hpp"

#include "tervol/analysis/analysis.hpp"

#include <cstdio>
#include <iostream>
#include <optional>

namespace mncalc {

namespace {

// Reads the gas into `entries`. When it cannot be used, prints why and gives
// the exit code of that failure; nothing when the gas is read.
std::optional<int> read_gas(const GasArguments& gas, EntryValues& entries) {
    const ComponentArguments read = read_component_arguments(gas.components);
    // Malformed pairs are a usage error, while a readable gas whose total cannot be used counts as
    // a failed gas.
    if (!read.error.empty()) {
        std::fprintf(stderr, "mncalc: %s\n", read.error.c_str());
        return exit_usage;
    }
    const EntrySettings settings = gas.settings();
    const float total = tervol::composition_total(read.figures);
    // The total is checked against the unit and normalize settings before any analysis runs.
    if (!total_usable(total, settings)) {
        std::fprintf(stderr, "mncalc: %s\n", unusable_total_message(total, settings).c_str());
        return exit_failed_rows;
    }
    entries = read.figures;
    return std::nullopt;
}

// Flushing first makes a write error show in the stream state here instead of going unnoticed at
// exit.
int finish_output() {
    std::cout.flush();
    if (!std::cout) {
        std::fprintf(stderr, "mncalc: cannot write the output\n");
        return exit_output_failed;
    }
    return exit_ok;
}

} // namespace

int run_sensitivity(const SensitivityOptions& options) {
    EntryValues entries{};
    if (const std::optional<int> failure = read_gas(options.gas, entries)) {
        return *failure;
    }
    const EntrySettings settings = options.gas.settings();
    tervol::SensitivityOptions sensitivity_options;
    sensitivity_options.unit = options.gas.unit;
    sensitivity_options.step_percent = options.step;
    const tervol::Sensitivity found = tervol::sensitivity(entries, sensitivity_options);
    if (options.json) {
        std::cout << sensitivity_json(found, settings) << '\n';
    } else {
        write_sensitivity_text(std::cout, found, settings);
    }
    const int written = finish_output();
    // A write failure outranks the analysis result; a rejected gas with a good write gives
    // exit_failed_rows.
    return written != exit_ok ? written : found.result.accepted ? exit_ok : exit_failed_rows;
}

int run_uncertainty(const UncertaintyOptions& options) {
    EntryValues entries{};
    if (const std::optional<int> failure = read_gas(options.gas, entries)) {
        return *failure;
    }
    const UncertaintySpec spec = read_uncertainty_spec(options);
    if (!spec.error.empty()) {
        std::fprintf(stderr, "mncalc: %s\n", spec.error.c_str());
        return exit_usage;
    }
    // The per-component uncertainties used for the draws and echoed in the JSON answer.
    const EntryValues u = standard_uncertainties(spec, entries);

    // The answer is printed after the bar is gone, so a terminal may show both.
    const bool show_progress =
        !options.batch.quiet && platform::is_terminal(platform::standard_error);
    // show_progress is false with --quiet or when standard error is not a terminal.
    ProgressBar progress(show_progress, options.samples, "samples");
    tervol::UncertaintyOptions uncertainty_options;
    uncertainty_options.unit = options.gas.unit;
    uncertainty_options.samples = options.samples;
    uncertainty_options.seed = options.seed;
    uncertainty_options.jobs = options.batch.jobs;
    // The callback's second argument is ignored; the bar already has options.samples as its total.
    uncertainty_options.progress = [&progress](std::size_t done, std::size_t) {
        progress.update(done, done);
    };
    const tervol::Uncertainty found = tervol::uncertainty(entries, u, uncertainty_options);
    progress.finish();

    if (options.json) {
        std::cout << uncertainty_json(found, options.gas.unit, options.seed, u) << '\n';
    } else {
        write_uncertainty_text(std::cout, found, options.seed);
    }
    const int written = finish_output();
    return written != exit_ok ? written : found.result.accepted ? exit_ok : exit_failed_rows;
}

} // namespace mncalc
