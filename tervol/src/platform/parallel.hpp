// Work split into numbered blocks, shared by a few threads. The build
// chooses the implementation: parallel_threads.cpp, or parallel_serial.cpp
// for targets without threads (WebAssembly).
#pragma once

#include <cstddef>
#include <functional>

namespace tervol::detail {

// Calls `work(block)` once for each block 0 to `block_count` - 1, on up to
// `jobs` threads: the calling thread and `jobs` - 1 helpers (none for
// `jobs` 1). Which thread takes which block is not fixed, so `work` must
// write only what belongs to its block. `progress(blocks_done)`, when set,
// is called on the calling thread only, after each block it finished and
// once at the end with `block_count`.
void run_blocks(std::size_t block_count, unsigned jobs,
                const std::function<void(std::size_t block)>& work,
                const std::function<void(std::size_t blocks_done)>& progress);

// `jobs` as the caller gave it, 0 meaning one per core.
unsigned effective_jobs(unsigned jobs);

} // namespace tervol::detail
