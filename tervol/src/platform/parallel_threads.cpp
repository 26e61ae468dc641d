/*
 * Spreads numbered blocks over the calling thread and helper threads, which take block numbers
 * from one shared atomic counter. WorkerThreads starts the helpers, each running the same work
 * inside a FloatingPointGuard. The first exception any of them throws is stored under the mutex
 * and stops the rest, and join waits for every thread before rethrowing it. run_blocks must join
 * before it returns, because the helpers' work refers to its local counters.
 */
#include "tervol/platform/parallel.hpp"

#include "tervol/platform/floating_point_guard.hpp"

#include <algorithm>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace tervol {

struct WorkerThreads::Threads {
    std::mutex mutex; // guards failure
    std::exception_ptr failure;
    std::function<void()> work;
    std::function<void()> wake;
    std::vector<std::thread> running;
};

WorkerThreads::WorkerThreads() : threads_(std::make_unique<Threads>()) {}

WorkerThreads::~WorkerThreads() {
    stop();
    for (std::thread& thread : threads_->running) {
        if (thread.joinable()) {
            thread.join();
        }
    }
}

void WorkerThreads::start(unsigned count, std::function<void()> work, std::function<void()> wake) {
    if (!threads_->running.empty()) {
        throw std::logic_error("the worker threads were started already");
    }
    threads_->work = std::move(work);
    threads_->wake = std::move(wake);
    threads_->running.reserve(count);
    try {
        for (unsigned i = 0; i < count; ++i) {
            threads_->running.emplace_back([this] {
                try {
                    const FloatingPointGuard default_environment;
                    threads_->work();
                } catch (...) {
                    fail(std::current_exception());
                }
            });
        }
    } catch (...) {
        fail(std::current_exception()); // no thread could be started: join throws it
    }
}

void WorkerThreads::stop() {
    // The exchange lets only the first stop call wake, and wake may be empty when no threads were
    // started.
    if (!stopping_.exchange(true, std::memory_order_acq_rel) && threads_->wake) {
        threads_->wake();
    }
}

void WorkerThreads::fail(std::exception_ptr failure) {
    {
        const std::lock_guard lock(threads_->mutex);
        if (!threads_->failure) {
            threads_->failure = std::move(failure);
        }
    }
    stop();
}

void WorkerThreads::join() {
    for (std::thread& thread : threads_->running) {
        if (thread.joinable()) {
            thread.join();
        }
    }
    std::exception_ptr failure;
    {
        const std::lock_guard lock(threads_->mutex);
        // Clearing the failure means a second join rethrows nothing.
        failure = std::exchange(threads_->failure, nullptr);
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
}

unsigned effective_jobs(unsigned jobs) {
    if (jobs > 0) {
        return jobs;
    }
    const unsigned cores = std::thread::hardware_concurrency();
    return cores > 0 ? cores : 1;
}

void run_blocks(std::size_t block_count, const std::function<void(std::size_t block)>& work,
                const BlockRun& run) {
    std::atomic<std::size_t> next_block{0};
    std::atomic<std::size_t> blocks_done{0};
    WorkerThreads helpers;
    // The helpers are one fewer than the jobs and never outnumber the blocks beyond the caller's
    // own: jobs 4 and 2 blocks give min(3, 1) = 1 helper, and 0 blocks give none.
    const std::size_t helper_count =
        std::min<std::size_t>(effective_jobs(run.jobs) - 1, block_count > 0 ? block_count - 1 : 0);
    if (helper_count > 0) {
        helpers.start(static_cast<unsigned>(helper_count), [&] {
            while (!helpers.stopping()) {
                // fetch_add hands each number to one thread only; numbers past the end are drawn
                // and dropped.
                const std::size_t block = next_block.fetch_add(1);
                if (block >= block_count) {
                    return;
                }
                work(block);
                blocks_done.fetch_add(1);
            }
        });
    }
    // The calling thread takes blocks too (in the default floating-point
    // environment, like the helpers), and alone calls the caller's callbacks.
    bool stopped = false;
    try {
        while (!helpers.stopping()) {
            // Only the calling thread asks whether to stop; helpers learn of it through
            // helpers.stop after the loop and finish the block they hold.
            if (run.stop_requested && run.stop_requested()) {
                stopped = true;
                break;
            }
            const std::size_t block = next_block.fetch_add(1);
            if (block >= block_count) {
                break;
            }
            {
                const FloatingPointGuard default_environment;
                work(block);
            }
            // done counts blocks finished by every thread, so successive progress values may jump.
            const std::size_t done = blocks_done.fetch_add(1) + 1;
            if (run.progress) {
                run.progress(done);
            }
        }
    } catch (...) {
        // An exception from work or progress here is kept only if no helper failed first; join
        // throws whichever was stored.
        helpers.fail(std::current_exception());
    }
    if (stopped) {
        helpers.stop();
    }
    helpers.join();
    if (stopped) {
        throw StopRequested();
    }
    if (run.progress) {
        run.progress(block_count);
    }
}

} // namespace tervol
