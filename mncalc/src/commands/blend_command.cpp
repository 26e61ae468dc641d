/*
 * Runs `blend` for one base gas given as NAME=VALUE arguments. It reads the components and the
 * admixture, then turns the base figures into a volume composition. With --sweep it evaluates the
 * blend at each point from FROM to TO and writes a CSV to -o or to the standard output. Otherwise
 * it finds a single limit, by raise_limit or blend_limit, and prints it as text. Usage errors
 * return exit_usage, a base gas whose total cannot be used returns exit_failed_rows, and failed
 * writes return exit_output_failed.
 */
#include "commands/blend_command.hpp"

#include "commands/admixture.hpp"
#include "component_arguments.hpp"
#include "exit_codes.hpp"
#include "gas_evaluation.hpp"
#include "output/blend_text.hpp"
#include "row_writer.hpp"

#include "tervol/analysis/blend.hpp"
#include "tervol/text/number_text.hpp"
#include "tervol/text/result_columns.hpp"
#include "tervol/text/status_text.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace mncalc {

namespace {

// FROM, FROM + STEP, ... up to TO; TO itself when it is within a
// millionth of a step of the last point.
std::vector<float> sweep_points(const BlendOptions& options) {
    const double from = options.sweep_from;
    const double to = options.sweep_to;
    const double step = options.sweep_step;
    // The 1e-6 absorbs rounding in the division. For example, from 0 to 10 with step 2.5 gives 4 +
    // 1 = 5 points: 0, 2.5, 5, 7.5 and 10. With step 3 it gives 3 + 1 = 4 points: 0, 3, 6 and 9,
    // so TO is left out when the steps do not reach it.
    const auto count = static_cast<std::size_t>((to - from) / step + 1e-6) + 1;
    std::vector<float> points;
    points.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const double point = from + static_cast<double>(i) * step;
        // Clamping keeps a last point that rounding pushed just past TO at TO itself.
        points.push_back(static_cast<float>(point < to ? point : to));
    }
    return points;
}

// Writes a header from sweep_columns, then one line per point: the point, the methane number, the
// inert-free methane number, the status and the quoted short warning. Both methane-number fields
// stay empty when the result has none. `results` is indexed by the point's position, so it needs
// at least as many entries as `points`.
std::string sweep_csv(const std::vector<float>& points,
                      const std::vector<tervol::Result>& results) {
    std::string text;
    for (std::string_view name : tervol::sweep_columns) {
        if (!text.empty()) {
            text += ',';
        }
        text += name;
    }
    text += '\n';
    for (std::size_t i = 0; i < points.size(); ++i) {
        const tervol::Result& result = results[i];
        tervol::append_shortest(text, points[i]);
        text += ',';
        const bool has_mn = tervol::has_methane_number(result);
        if (has_mn) {
            tervol::append_shortest(text, result.methane_number);
        }
        text += ',';
        if (has_mn) {
            tervol::append_shortest(text, result.methane_number_inert_free);
        }
        text += ',';
        text += std::to_string(result.status);
        text += ',';
        append_csv_field(text, tervol::short_warning(result));
        text += '\n';
    }
    return text;
}

// An output of "-" means the standard output. Any other name is truncated and written in binary,
// so the text's line ends pass through unchanged.
int write_output(const std::string& output, const std::string& text) {
    if (output == "-") {
        std::cout << text;
        std::cout.flush();
        if (!std::cout) {
            std::fprintf(stderr, "mncalc: cannot write the output\n");
            return exit_output_failed;
        }
        return exit_ok;
    }
    std::ofstream file(output, std::ios::binary | std::ios::trunc);
    if (!file) {
        std::fprintf(stderr, "mncalc: cannot open '%s' for writing: %s\n", output.c_str(),
                     std::strerror(errno));
        return exit_output_failed;
    }
    file << text;
    // A failed write may only show up when the buffered text is flushed on close, so the stream is
    // checked after closing it.
    file.close();
    if (!file) {
        std::fprintf(stderr, "mncalc: cannot write '%s'\n", output.c_str());
        return exit_output_failed;
    }
    return exit_ok;
}

} // namespace

int run_blend(const BlendOptions& options) {
    const ComponentArguments read = read_component_arguments(options.gas.components);
    if (!read.error.empty()) {
        std::fprintf(stderr, "mncalc: %s\n", read.error.c_str());
        return exit_usage;
    }
    const EntrySettings settings = options.gas.settings();
    const AdmixtureOrError admixture = read_admixture(options.admixture, settings);
    if (!admixture.error.empty()) {
        std::fprintf(stderr, "mncalc: %s\n", admixture.error.c_str());
        return exit_usage;
    }
    // This check comes after both argument checks, so argument mistakes are reported as usage
    // errors before any calculation starts.
    const auto base = volume_composition(read.figures, settings);
    if (!base) {
        std::fprintf(
            stderr, "mncalc: the base gas: %s\n",
            unusable_total_message(tervol::composition_total(read.figures), settings).c_str());
        return exit_failed_rows;
    }

    if (options.sweep) {
        const std::vector<float> points = sweep_points(options);
        const auto results =
            tervol::sweep(*base, admixture.composition, points, options.batch.jobs);
        // The sweep is split over `jobs` workers. Its CSV goes to -o, while the limit below always
        // goes to the standard output.
        return write_output(options.batch.output, sweep_csv(points, results));
    }

    tervol::BlendLimitOptions limit_options;
    limit_options.scan_step_percent = options.scan_step;
    const tervol::BlendLimit limit =
        options.raise
            ? tervol::raise_limit(*base, admixture.composition, options.target, limit_options)
            : tervol::blend_limit(*base, admixture.composition, options.target, limit_options);
    write_blend_limit(std::cout, limit, options.target);
    std::cout.flush();
    if (!std::cout) {
        std::fprintf(stderr, "mncalc: cannot write the output\n");
        return exit_output_failed;
    }
    return exit_ok;
}

} // namespace mncalc
