/*
 * Runs every block in order on the calling thread, for builds without threads: WorkerThreads keeps
 * only the first failure and the stop flag, its start always throws, and effective_jobs always
 * answers 1.
 */
#include "tervol/platform/parallel.hpp"

#include "tervol/platform/floating_point_guard.hpp"

#include <utility>

namespace tervol {

struct WorkerThreads::Threads {
    std::exception_ptr failure;
};

WorkerThreads::WorkerThreads() : threads_(std::make_unique<Threads>()) {}

WorkerThreads::~WorkerThreads() = default;

void WorkerThreads::start(unsigned /*count*/, std::function<void()> /*work*/,
                          std::function<void()> /*wake*/) {
    throw std::logic_error("this build has no threads");
}

void WorkerThreads::stop() {
    stopping_.store(true, std::memory_order_release);
}

void WorkerThreads::fail(std::exception_ptr failure) {
    // Only the first failure is kept; join rethrows it once and clears it.
    if (!threads_->failure) {
        threads_->failure = std::move(failure);
    }
    stop();
}

void WorkerThreads::join() {
    if (threads_->failure) {
        std::rethrow_exception(std::exchange(threads_->failure, nullptr));
    }
}

unsigned effective_jobs(unsigned /*jobs*/) {
    return 1;
}

void run_blocks(std::size_t block_count, const std::function<void(std::size_t block)>& work,
                const BlockRun& run) {
    for (std::size_t block = 0; block < block_count; ++block) {
        throw_if_stop_requested(run.stop_requested);
        {
            const FloatingPointGuard default_environment;
            work(block);
        }
        // Progress is reported after each block and again at the end, so a run with blocks reports
        // block_count twice, and a run without blocks makes only the final call.
        if (run.progress) {
            run.progress(block + 1);
        }
    }
    if (run.progress) {
        run.progress(block_count);
    }
}

} // namespace tervol
