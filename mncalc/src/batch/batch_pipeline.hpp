// The batch run: the main thread reads batches of rows and writes finished
// batches in input order; worker threads calculate. At most a fixed number
// of batches is in flight, so memory stays flat however long the input is.
#pragma once

#include "batch/output_sink.hpp"
#include "batch/progress_bar.hpp"
#include "csv_reader.hpp"
#include "row_writer.hpp"

#include <cstdint>

namespace mncalc {

struct PipelineSettings {
    unsigned jobs = 1;
    bool strict = false; // stop at the first failed row
    std::size_t rows_per_batch = 256;
};

struct PipelineSummary {
    std::uint64_t rows = 0; // rows written, blank lines not counted
    std::uint64_t failed_rows = 0;
    bool stopped = false; // --strict stopped at a failed row, or reading failed
};

// Throws OutputError when the output cannot be written; reading errors are
// reported on standard error and end the run after the rows before them. An
// exception of a worker thread (out of memory, say) stops the other workers
// and is thrown here, after every worker has ended; the batches written
// before it stay written.
PipelineSummary run_pipeline(CsvReader& reader, const RowWriter& writer, OutputSink& sink,
                             ProgressBar& progress, const PipelineSettings& settings);

} // namespace mncalc
