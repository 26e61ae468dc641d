#include "platform/parallel.hpp"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace tervol::detail {

unsigned effective_jobs(unsigned jobs) {
    if (jobs > 0) {
        return jobs;
    }
    const unsigned cores = std::thread::hardware_concurrency();
    return cores > 0 ? cores : 1;
}

void run_blocks(std::size_t block_count, unsigned jobs,
                const std::function<void(std::size_t block)>& work,
                const std::function<void(std::size_t blocks_done)>& progress) {
    std::atomic<std::size_t> next_block{0};
    std::atomic<std::size_t> blocks_done{0};
    auto take_blocks = [&](bool report) {
        for (;;) {
            const std::size_t block = next_block.fetch_add(1);
            if (block >= block_count) {
                return;
            }
            work(block);
            const std::size_t done = blocks_done.fetch_add(1) + 1;
            if (report && progress) {
                progress(done);
            }
        }
    };
    const std::size_t helper_count =
        std::min<std::size_t>(effective_jobs(jobs) - 1, block_count > 0 ? block_count - 1 : 0);
    std::vector<std::thread> helpers;
    helpers.reserve(helper_count);
    for (std::size_t i = 0; i < helper_count; ++i) {
        helpers.emplace_back(take_blocks, false);
    }
    take_blocks(true);
    for (std::thread& helper : helpers) {
        helper.join();
    }
    if (progress) {
        progress(block_count);
    }
}

} // namespace tervol::detail
