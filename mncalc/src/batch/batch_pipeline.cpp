/*
 * Runs a CSV batch through worker threads while only the main thread reads and writes. A fixed
 * pool of WorkItem objects cycles through three places: free_items, then in_flight (and Pipeline's
 * pending_ queue), where a worker runs compute on it, then back to free_items when write_front
 * writes it. Pipeline's mutex_ guards pending_ and every item's done flag; workers set done and
 * notify item_done_, and the main thread polls with is_done or blocks with wait_until_done. Only
 * the front of in_flight is ever written, so the output keeps input order however the workers
 * finish. A worker failure shows up as workers_.stopping() and is thrown again by stop().
 */
#include "batch/batch_pipeline.hpp"

#include "tervol/platform/parallel.hpp"

#include <condition_variable>
#include <cstdio>
#include <deque>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

namespace mncalc {

namespace {

// A row that failed, with its index inside the batch, so the --strict cut can find where that
// row's output begins in row_end.
struct Failure {
    std::size_t row = 0; // index in the batch
    RowFailure what;
};

// One batch and its calculated output. Between submit and done being set, only a worker touches
// it; at every other time only the main thread does.
struct WorkItem {
    RowBatch input;
    std::string output;
    std::vector<std::size_t> row_end; // end of each row's output, for a cut after --strict
    std::vector<Failure> failures;
    std::size_t data_rows = 0;
    bool done = false;
};

// Rebuilds the output from nothing, so a reused item keeps nothing from its previous batch.
// row_end gets one entry per row, failed and blank rows included, holding output.size() after that
// row: rows writing 10, 0 and 12 bytes give 10, 10, 22. Only non-blank rows add to data_rows.
void compute(const RowWriter& writer, WorkItem& item) {
    item.output.clear();
    item.row_end.clear();
    item.failures.clear();
    item.data_rows = 0;
    RowFailure failure;
    for (std::size_t i = 0; i < item.input.rows.size(); ++i) {
        const RowRecord& row = item.input.rows[i];
        if (!writer.write_row(item.input, row, item.output, failure)) {
            // A failed row still gets its row_end entry below, so the indices in row_end and rows
            // stay aligned.
            item.failures.push_back({i, std::move(failure)});
        }
        if (row.shape != RowShape::blank) {
            ++item.data_rows;
        }
        item.row_end.push_back(item.output.size());
    }
}

// Writes the first `length` bytes of a batch's output. When the output
// fails, the error says how many rows went out whole, and whether the one
// after them went out in part.
void write_rows(OutputSink& sink, const WorkItem& item, std::size_t length,
                std::uint64_t rows_before) {
    try {
        sink.write(std::string_view(item.output).substr(0, length));
    } catch (const OutputError& error) {
        // Counts rows_before plus each non-blank row whose end lies within the bytes that went
        // out. With row_end 10, 10, 22 and written() 15: rows 0 and 1 are whole (row 1 is blank
        // and not counted), row_start becomes 10, and because 15 > 10, row 2 went out in part.
        std::uint64_t whole = rows_before;
        std::size_t row_start = 0;
        std::size_t i = 0;
        for (; i < item.row_end.size() && item.row_end[i] <= error.written(); ++i) {
            whole += item.input.rows[i].shape != RowShape::blank ? 1 : 0;
            row_start = item.row_end[i];
        }
        std::string message = std::string(error.what()) + "; " + std::to_string(whole) +
                              (whole == 1 ? " row was" : " rows were") + " written completely";
        if (error.written() > row_start) {
            message += ", and the next one only in part (the output ends inside it)";
        }
        // The byte count of this write call is passed on, so the caller can still tell where the
        // output stopped.
        throw OutputError(message, error.written());
    }
}

// Worker threads that calculate the batches handed to them. A worker's
// exception stops the others and is thrown again on the main thread, at its
// next look at a batch.
class Pipeline {
  public:
    // The workers start here. wake is passed as the callback run when stopping begins, so every
    // waiter rechecks workers_.stopping().
    Pipeline(const RowWriter& writer, unsigned jobs) : writer_(writer) {
        workers_.start(
            jobs, [this] { work(); }, [this] { wake(); });
    }

    void submit(WorkItem* item) {
        {
            std::lock_guard lock(mutex_);
            // done is reset under the lock, so a reused item is never seen as finished from its
            // previous batch.
            item->done = false;
            pending_.push_back(item);
        }
        work_ready_.notify_one();
    }

    bool is_done(WorkItem* item) {
        bool done = false;
        {
            std::lock_guard lock(mutex_);
            done = item->done;
        }
        // Checked only when the item is not done: a batch that finished is still returned and
        // written even while the workers are stopping.
        if (!done && workers_.stopping()) {
            throw_failure();
        }
        return done;
    }

    void wait_until_done(WorkItem* item) {
        {
            std::unique_lock lock(mutex_);
            // Stopping also ends the wait; without it, a failed worker would leave the main thread
            // waiting on a batch that no one will finish.
            item_done_.wait(lock, [this, item] { return item->done || workers_.stopping(); });
            if (item->done) {
                return;
            }
        }
        throw_failure();
    }

    // Drops what has not started and waits for the workers to finish.
    void stop() {
        {
            std::lock_guard lock(mutex_);
            // Queued batches are dropped, not calculated; the workers return as soon as they see
            // stopping.
            pending_.clear();
        }
        workers_.stop();
        workers_.join();
    }

  private:
    void work() {
        for (;;) {
            WorkItem* item = nullptr;
            {
                std::unique_lock lock(mutex_);
                work_ready_.wait(lock, [this] { return workers_.stopping() || !pending_.empty(); });
                // Stopping is checked before pending_, so a stopping pool leaves queued items
                // undone instead of calculating them.
                if (workers_.stopping()) {
                    return;
                }
                item = pending_.front();
                pending_.pop_front();
            }
            // compute runs outside the lock so that the workers calculate in parallel; the item
            // belongs to this worker until done is set.
            compute(writer_, *item);
            {
                std::lock_guard lock(mutex_);
                item->done = true;
            }
            item_done_.notify_all();
        }
    }

    // Called once, by the first stop: whoever waits sees workers_.stopping().
    void wake() {
        { const std::lock_guard lock(mutex_); }
        work_ready_.notify_all();
        item_done_.notify_all();
    }

    // The workers stopped before a batch was done: one of them failed.
    [[noreturn]] void throw_failure() {
        stop(); // throws the worker's exception
        // Reached only when stop returns normally, that is, when no worker held an exception.
        throw std::logic_error("the batch workers stopped without a failure");
    }

    const RowWriter& writer_;
    std::mutex mutex_;
    std::condition_variable work_ready_;
    std::condition_variable item_done_;
    std::deque<WorkItem*> pending_;
    tervol::WorkerThreads workers_; // last: stopped and joined first
};

// The bar is cleared first, so the message starts on a fresh line rather than after the bar's
// text.
void report(ProgressBar& progress, const std::string& message) {
    progress.clear();
    std::fprintf(stderr, "mncalc: %s\n", message.c_str());
}

} // namespace

PipelineSummary run_pipeline(CsvReader& reader, const RowWriter& writer, OutputSink& sink,
                             ProgressBar& progress, const PipelineSettings& settings) {
    PipelineSummary summary;
    // With jobs 4 this gives 10 items; the pool never grows, so at most this many batches are held
    // in memory.
    const std::size_t capacity = 2 * static_cast<std::size_t>(settings.jobs) + 2;
    std::vector<std::unique_ptr<WorkItem>> items;
    std::vector<WorkItem*> free_items;
    for (std::size_t i = 0; i < capacity; ++i) {
        items.push_back(std::make_unique<WorkItem>());
        free_items.push_back(items.back().get());
    }
    std::deque<WorkItem*> in_flight; // in input order
    Pipeline pipeline(writer, settings.jobs);

    // Writes the oldest batch; false when --strict stops the run here.
    auto write_front = [&]() {
        WorkItem* item = in_flight.front();
        in_flight.pop_front();
        // The item goes back to free_items before it is written; its data stays valid because it
        // is reused only by a later read, after write_front has returned.
        free_items.push_back(item);
        if (settings.strict && !item->failures.empty()) {
            const Failure& first = item->failures.front();
            // The offset where the failed row's output starts: the previous row's end, or 0 when
            // the first row failed. Only the rows ahead of it go out.
            const std::size_t before = first.row == 0 ? 0 : item->row_end[first.row - 1];
            write_rows(sink, *item, before, summary.rows);
            for (std::size_t i = 0; i < first.row; ++i) {
                summary.rows += item->input.rows[i].shape != RowShape::blank ? 1 : 0;
            }
            report(progress, "line " + std::to_string(first.what.line) + ": " + first.what.message +
                                 " (stopped: --strict)");
            // Only the first failure is counted; the rest of this batch is neither written nor
            // counted.
            summary.failed_rows += 1;
            summary.stopped = true;
            return false;
        }
        write_rows(sink, *item, item->output.size(), summary.rows);
        summary.rows += item->data_rows;
        summary.failed_rows += item->failures.size();
        for (const Failure& failure : item->failures) {
            report(progress,
                   "line " + std::to_string(failure.what.line) + ": " + failure.what.message);
        }
        progress.update(summary.rows, reader.bytes_consumed());
        return true;
    };

    bool reading = true;
    bool writing = true;
    while (reading && writing) {
        // Every item is busy: block on the oldest, because writing it is the only way to free one.
        if (free_items.empty()) {
            pipeline.wait_until_done(in_flight.front());
            writing = write_front();
            continue;
        }
        if (!reader.input_ready()) {
            // The producer is slow: write everything in flight before waiting for it.
            while (writing && !in_flight.empty()) {
                pipeline.wait_until_done(in_flight.front());
                writing = write_front();
            }
            if (!writing) {
                break;
            }
        }
        // The item leaves free_items only when its batch is submitted below; otherwise it stays
        // free for reuse.
        WorkItem* item = free_items.back();
        item->input.clear();
        try {
            reading = reader.read_rows(item->input, settings.rows_per_batch);
        } catch (const InputError& error) {
            // The rows read before the error are still calculated and written.
            reading = false;
            summary.stopped = true;
            if (!item->input.rows.empty()) {
                free_items.pop_back();
                in_flight.push_back(item);
                pipeline.submit(item);
            }
            while (writing && !in_flight.empty()) {
                pipeline.wait_until_done(in_flight.front());
                writing = write_front();
            }
            report(progress, error.what());
            break;
        }
        if (reading) {
            free_items.pop_back();
            in_flight.push_back(item);
            pipeline.submit(item);
        }
        // Writes finished batches without blocking and stops at the first unfinished one, even
        // when later batches are done, to keep input order.
        while (writing && !in_flight.empty() && pipeline.is_done(in_flight.front())) {
            writing = write_front();
        }
    }
    // At the end of the input, what is still in flight is waited for and written in order.
    while (writing && !in_flight.empty()) {
        pipeline.wait_until_done(in_flight.front());
        writing = write_front();
    }
    // stop can also throw an exception that a worker held.
    pipeline.stop();
    progress.finish();
    return summary;
}

} // namespace mncalc
