// The batch pipeline on its own: an exception of a worker thread reaches the
// caller of run_pipeline instead of ending the process, and the workers stop
// taking batches.
#include "batch/batch_pipeline.hpp"
#include "platform/file_access.hpp"
#include "run_mncalc.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>

namespace {

struct AnalysisFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Fails for the gas with 77 % methane; one column for every other gas.
class FailingAnalysis : public mncalc::RowAnalysis {
  public:
    std::vector<std::string> column_names() const override { return {"status", "warning"}; }
    std::size_t status_column() const override { return 0; }
    bool analyse(const mncalc::EntryValues& entries, const mncalc::EntrySettings&,
                 std::vector<mncalc::Cell>& cells, std::string&) const override {
        calls.fetch_add(1);
        if (entries[tervol::slot::CH4] == 77.0f) {
            throw AnalysisFailure("no memory left for this gas");
        }
        cells = {mncalc::Cell::of_integer(0), mncalc::Cell::of_text("")};
        return true;
    }
    mutable std::atomic<int> calls{0};
};

TEST(BatchPipeline, ExceptionOfAWorkerReachesTheCallerAndStopsTheWork) {
    constexpr int rows = 3000;
    constexpr int failing_row = 1500;
    std::string input = "CH4,N2\n";
    for (int row = 0; row < rows; ++row) {
        input += row == failing_row ? "77,23\n" : "90,10\n";
    }
    for (unsigned jobs : {1U, 3U}) {
        const mncalc_test::TempFile in(input);
        const mncalc_test::TempFile out("", "output.csv");
        const int input_fd = mncalc::platform::open_input_file(in.path());
        const int output_fd = mncalc::platform::open_output_file(out.path());
        mncalc::CsvReader reader(input_fd);
        mncalc::CsvHeader header;
        ASSERT_TRUE(reader.read_header(header));
        const FailingAnalysis analysis;
        const auto made =
            mncalc::make_batch_layout(header, mncalc::BatchFormat::csv, analysis.column_names());
        ASSERT_TRUE(made.error.empty()) << made.error;
        const mncalc::EntrySettings settings{};
        const mncalc::RowWriter writer(made.layout, settings, mncalc::BatchFormat::csv, false,
                                       &analysis);
        mncalc::OutputSink sink(output_fd);
        mncalc::ProgressBar progress(false, 0);
        mncalc::PipelineSettings pipeline;
        pipeline.jobs = jobs;
        pipeline.rows_per_batch = 16;
        try {
            mncalc::run_pipeline(reader, writer, sink, progress, pipeline);
            ADD_FAILURE() << "no exception with " << jobs << " jobs";
        } catch (const AnalysisFailure& failure) {
            EXPECT_STREQ(failure.what(), "no memory left for this gas");
        }
        mncalc::platform::close_file(input_fd);
        mncalc::platform::close_file(output_fd);
        // Beyond the failing batch, only the batches in flight (2 * jobs + 2
        // of 16 rows) can have been calculated.
        EXPECT_LE(analysis.calls.load(), failing_row + 16 * static_cast<int>(2 * jobs + 3))
            << jobs << " jobs";
        // The batches before the failing one are written, in order.
        const std::string written = out.read();
        EXPECT_EQ(written.find("77,23"), std::string::npos);
        EXPECT_EQ(written.rfind("90,10,0,", 0), 0u) << written.substr(0, 40);
    }
}

} // namespace
