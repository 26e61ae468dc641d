/*
 * Runs the batch form of calculate, blend and uncertainty over the rows of a CSV input. Each
 * run_batch overload gives run_rows the command's settings and a factory for its row analysis,
 * which runs only after the header is read. run_rows opens the output only after every usage check
 * has passed. It then writes the header line and hands reader, writer and sink to run_pipeline.
 * Usage errors give exit_usage, output errors give exit_output_failed, and failed or stopped rows
 * give exit_failed_rows.
 */
#include "commands/batch_command.hpp"

#include "batch/batch_pipeline.hpp"
#include "commands/row_analyses.hpp"
#include "csv_reader.hpp"
#include "exit_codes.hpp"
#include "platform/file_access.hpp"
#include "platform/same_file.hpp"
#include "tervol/csv/layout.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace mncalc {

namespace {

// Closes a descriptor that this command opened (not the standard streams).
class OwnedFd {
  public:
    // owned is false for the standard streams, so they stay open when the wrapper is destroyed; a
    // negative descriptor is never closed.
    explicit OwnedFd(int fd, bool owned) : fd_(fd), owned_(owned) {}
    ~OwnedFd() {
        if (owned_ && fd_ >= 0) {
            platform::close_file(fd_);
        }
    }
    OwnedFd(const OwnedFd&) = delete;
    OwnedFd& operator=(const OwnedFd&) = delete;
    int get() const { return fd_; }

  private:
    int fd_;
    bool owned_;
};

int usage_error(const std::string& message) {
    std::fprintf(stderr, "mncalc: %s\n", message.c_str());
    return exit_usage;
}

int output_failure(const std::string& message) {
    std::fprintf(stderr, "mncalc: %s\n", message.c_str());
    return exit_output_failed;
}

// --jobs 0 means one thread per core. hardware_concurrency may report 0, and then one thread is
// used.
unsigned job_count(const BatchArguments& batch) {
    if (batch.jobs > 0) {
        return batch.jobs;
    }
    const unsigned cores = std::thread::hardware_concurrency();
    return cores > 0 ? cores : 1;
}

// The rows of the CSV input, each with the plain calculation (and with
// `properties` the gas properties) or with the analysis that `make_analysis`
// makes once the header is read.
int run_rows(const BatchArguments& batch, const EntrySettings& settings, bool properties,
             const std::function<RowAnalysisOrError()>& make_analysis) {
    const bool from_stdin = batch.csv_input == "-";
    // '-' reads standard input, which is not closed on return; any other name is opened here and
    // closed by OwnedFd on every return path.
    OwnedFd input(from_stdin ? platform::standard_input()
                             : platform::open_input_file(batch.csv_input),
                  !from_stdin);
    if (input.get() < 0) {
        return usage_error("cannot open '" + batch.csv_input + "': " + std::strerror(errno));
    }

    CsvReader reader(input.get());
    CsvHeader header;
    try {
        // false means the input had no header at all; a malformed header throws InputError. Both
        // are usage errors.
        if (!reader.read_header(header)) {
            return usage_error(tervol::csv::empty_input_message);
        }
    } catch (const InputError& error) {
        return usage_error(error.what());
    }
    // The factory runs only after the header was read, and an error from it is a usage error.
    const RowAnalysisOrError made_analysis = make_analysis();
    if (!made_analysis.error.empty()) {
        return usage_error(made_analysis.error);
    }
    const RowAnalysis* analysis = made_analysis.analysis.get();
    // Without an analysis, the result columns are those of the plain calculation, plus the
    // property columns when properties is set.
    const std::vector<std::string> result_names =
        analysis != nullptr ? analysis->column_names() : result_column_names(properties);
    BatchLayoutOrError made = make_batch_layout(header, batch.format, result_names);
    if (!made.error.empty()) {
        return usage_error(made.error);
    }

    // The output is opened only now, so that a usage error leaves an existing file alone.
    const bool to_stdout = batch.output == "-";
    OwnedFd output(to_stdout ? platform::standard_output()
                             : platform::open_output_file(batch.output),
                   !to_stdout);
    if (output.get() < 0) {
        return output_failure("cannot open '" + batch.output +
                              "' for writing: " + std::strerror(errno));
    }
    // Writing onto the input would overwrite rows not yet read, so the same file is refused.
    if (platform::same_file(input.get(), output.get())) {
        return usage_error("the output '" + batch.output + "' is the input file");
    }
    // An existing regular file with content is emptied before writing; failing to empty it is an
    // output failure, not a usage error.
    if (!to_stdout && platform::regular_file_size(output.get()) > 0 &&
        !platform::empty_file(output.get())) {
        return output_failure("cannot empty '" + batch.output + "': " + std::strerror(errno));
    }

    const RowWriter writer(made.layout, settings, batch.format, properties, analysis);
    OutputSink sink(output.get());

    // A bar on the terminal that also shows the rows would garble them.
    const bool show_progress = !batch.quiet && platform::is_terminal(platform::standard_error) &&
                               !(to_stdout && platform::is_terminal(output.get()));
    // The bar's total is the input's size as a regular file.
    ProgressBar progress(show_progress, platform::regular_file_size(input.get()));

    PipelineSettings pipeline;
    pipeline.jobs = job_count(batch);
    pipeline.strict = batch.strict;

    PipelineSummary summary;
    try {
        if (batch.format == BatchFormat::csv) {
            // For csv output, the header line is the input's raw header with the result names
            // appended. For example, 'CH4,C2H6' with mn and status gives 'CH4,C2H6,mn,status',
            // followed by the input's own line end.
            std::string first_line = made.layout.header_raw;
            for (const std::string& name : result_names) {
                first_line += ',';
                first_line += name;
            }
            first_line += made.layout.line_end;
            try {
                sink.write(first_line);
            } catch (const OutputError& error) {
                // The rethrown message says whether part of the header reached the output; the
                // outer handler turns it into exit_output_failed.
                throw OutputError(std::string(error.what()) + "; no rows were written" +
                                  (error.written() > 0 ? ", the header line only in part" : ""));
            }
        }
        summary = run_pipeline(reader, writer, sink, progress, pipeline);
    } catch (const OutputError& error) {
        progress.finish();
        return output_failure(error.what());
    }

    // Under --strict the run stops at the first failing row, so no count is printed; otherwise the
    // number of failed rows out of all rows is.
    if (summary.failed_rows > 0 && !batch.strict) {
        std::fprintf(stderr, "mncalc: %llu of %llu rows failed\n",
                     static_cast<unsigned long long>(summary.failed_rows),
                     static_cast<unsigned long long>(summary.rows));
    }
    // Any failed row, or a stop under --strict, gives exit_failed_rows.
    return summary.failed_rows > 0 || summary.stopped ? exit_failed_rows : exit_ok;
}

} // namespace

int run_batch(const CalculateOptions& options) {
    // Plain calculation: the factory returns no analysis and no error.
    return run_rows(options.batch, options.gas.settings(), options.properties,
                    [] { return RowAnalysisOrError{}; });
}

int run_batch(const BlendOptions& options) {
    return run_rows(options.batch, options.gas.settings(), false,
                    [&options] { return make_blend_rows(options); });
}

int run_batch(const UncertaintyOptions& options) {
    return run_rows(options.batch, options.gas.settings(), false,
                    [&options] { return make_uncertainty_rows(options); });
}

} // namespace mncalc
