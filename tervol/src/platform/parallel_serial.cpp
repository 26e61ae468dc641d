#include "platform/parallel.hpp"

namespace tervol::detail {

unsigned effective_jobs(unsigned /*jobs*/) {
    return 1;
}

void run_blocks(std::size_t block_count, unsigned /*jobs*/,
                const std::function<void(std::size_t block)>& work,
                const std::function<void(std::size_t blocks_done)>& progress) {
    for (std::size_t block = 0; block < block_count; ++block) {
        work(block);
        if (progress) {
            progress(block + 1);
        }
    }
    if (progress) {
        progress(block_count);
    }
}

} // namespace tervol::detail
