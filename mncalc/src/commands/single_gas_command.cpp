/*
 * Runs the plain calculation for one gas given as NAME=VALUE arguments. It evaluates the figures,
 * optionally writing the library's full report to a file stamped with the current date and time.
 * It then prints the result as JSON or as a text report. The exit code is 0 only when the result
 * was accepted, 1 when it was not or an output failed, and 2 for unreadable arguments.
 */
#include "commands/single_gas_command.hpp"

#include "component_arguments.hpp"
#include "exit_codes.hpp"
#include "gas_evaluation.hpp"
#include "output/gas_report_text.hpp"
#include "output/json_output.hpp"

#include "kelvab/kelvab.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>

namespace mncalc {

int run_single_gas(const CalculateOptions& options) {
    const ComponentArguments read = read_component_arguments(options.gas.components);
    if (!read.error.empty()) {
        std::fprintf(stderr, "mncalc: %s\n", read.error.c_str());
        return exit_usage;
    }
    const EntrySettings settings = options.gas.settings();
    Evaluation evaluation;
    if (options.report_path.empty()) {
        evaluation = evaluate(read.figures, settings);
    } else {
        // The report file is opened before the calculation, so a path that cannot be written stops
        // the run before any result is printed.
        std::ofstream report(options.report_path, std::ios::binary | std::ios::trunc);
        if (!report) {
            std::fprintf(stderr, "mncalc: cannot open '%s' for writing: %s\n",
                         options.report_path.c_str(), std::strerror(errno));
            return exit_output_failed;
        }
        tervol::ReportStamp stamp;
        kelvab::date_time_texts(stamp.date.data(), stamp.time.data());
        evaluation = evaluate(read.figures, settings, report, stamp);
        // Write errors can surface only at the final flush, so the stream is checked after it is
        // closed.
        report.close();
        if (!report) {
            std::fprintf(stderr, "mncalc: cannot write the report '%s'\n",
                         options.report_path.c_str());
            return exit_output_failed;
        }
    }

    if (options.json) {
        std::cout << gas_result_json(read.figures, settings, evaluation) << '\n';
    } else {
        write_gas_report(std::cout, settings, evaluation);
    }
    std::cout.flush();
    if (!std::cout) {
        std::fprintf(stderr, "mncalc: cannot write the output\n");
        return exit_output_failed;
    }
    // A calculation that ran but was not accepted still prints its report and then returns
    // exit_failed_rows.
    return evaluation.result.accepted ? exit_ok : exit_failed_rows;
}

} // namespace mncalc
