// Work shared by a few threads for the length of one call: the blocks of the
// analyses, the rows of many gases, the batches of mncalc. The build chooses
// the implementation: parallel_threads.cpp, or parallel_serial.cpp for
// targets without threads (WebAssembly).
//
// The first exception of any worker ends the work of all of them (no block
// is taken after it) and is thrown again in the caller once every thread has
// ended: a failure never ends the process. The caller can ask a call to stop
// through a StopCheck; the call then throws StopRequested. Workers compute in
// the default floating-point environment (round to nearest, exceptions
// masked, no flush-to-zero), whatever the settings of the calling thread.
#pragma once

#include <atomic>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>

namespace tervol {

// Thrown by a call that ended early because its caller asked it to stop.
class StopRequested : public std::runtime_error {
  public:
    StopRequested() : std::runtime_error("stopped at the caller's request") {}
};

// Asked on the calling thread between pieces of work (a block, a
// calculation); true asks the call to stop. It may throw instead: the
// exception ends the call the same way and reaches the caller.
using StopCheck = std::function<bool()>;

// Throws StopRequested when `stop_requested` is set and asks to stop.
inline void throw_if_stop_requested(const StopCheck& stop_requested) {
    if (stop_requested && stop_requested()) {
        throw StopRequested();
    }
}

// `jobs` as the caller gave it, 0 meaning one per core (always 1 in builds
// without threads).
unsigned effective_jobs(unsigned jobs);

struct BlockRun {
    unsigned jobs = 1; // threads in all, the calling thread included; 0: one per core
    // Called on the calling thread only, after each block it finished and
    // once at the end with the number of blocks.
    std::function<void(std::size_t blocks_done)> progress;
    // Asked on the calling thread before each block it takes.
    StopCheck stop_requested;
};

// Calls `work(block)` once for each block 0 to `block_count` - 1, on up to
// `run.jobs` threads: the calling thread and `run.jobs` - 1 helpers (none
// for 1). Which thread takes which block is not fixed, so `work` must write
// only what belongs to its block. After an exception in `work` or a stop no
// block is begun; the blocks under way are finished, then the first
// exception (or StopRequested) is thrown here.
void run_blocks(std::size_t block_count, const std::function<void(std::size_t block)>& work,
                const BlockRun& run = {});

// Worker threads of one call, for work that is not a count of blocks known
// beforehand (mncalc's batches, fed while the input is read). Each thread
// runs `work` once. An exception that leaves `work` is kept (the first one)
// and stops the team; `join` waits for every thread and throws it. Builds
// without threads have no workers: there `start` throws std::logic_error.
class WorkerThreads {
  public:
    WorkerThreads();
    // Stops and joins; a failure not thrown by join is dropped.
    ~WorkerThreads();
    WorkerThreads(const WorkerThreads&) = delete;
    WorkerThreads& operator=(const WorkerThreads&) = delete;

    // Starts `count` threads running `work`. `wake`, when set, is called
    // once by the first stop, on the thread that stops: it should wake
    // whoever waits for the workers (notify the condition variables that
    // workers and caller wait on, holding their mutex), so that they see
    // `stopping()`.
    void start(unsigned count, std::function<void()> work, std::function<void()> wake = {});

    // True once the team was stopped: by `stop`, `fail`, or an exception
    // of a worker. Workers end their loop when they see it.
    bool stopping() const noexcept { return stopping_.load(std::memory_order_acquire); }
    void stop();
    // Keeps `failure` (unless one is kept already) and stops the team; for
    // an exception of the caller's own share of the work.
    void fail(std::exception_ptr failure);
    // Waits for every thread, then throws the first failure, if any.
    void join();

  private:
    struct Threads; // the threads and the kept failure, by implementation
    std::atomic<bool> stopping_{false};
    std::unique_ptr<Threads> threads_;
};

} // namespace tervol
