// The thread runner: a worker's exception reaches the caller and stops the
// other workers, a stop asked for by the caller ends the call, and every
// worker computes in the default floating-point environment.
#include "tervol/platform/parallel.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <cfenv>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#if defined(__x86_64__) || defined(__i386__)
#include <xmmintrin.h>
#define SSE_CONTROL_TESTABLE 1
#endif

namespace {

using namespace std::chrono_literals;

struct BlockFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Waits until `flag` is set, then a little longer, so that the thread that
// set it has also passed the runner's next step. (A thread held up longer
// lets a helper begin a few more blocks, never all of them: the bounds
// below leave room for that.)
void wait_for(const std::atomic<bool>& flag) {
    while (!flag.load()) {
        std::this_thread::yield();
    }
    std::this_thread::sleep_for(2ms);
}

struct FailureCase {
    unsigned jobs;
    std::size_t failing_block;
};

class BlockFailureTest : public ::testing::TestWithParam<FailureCase> {};

// Blocks after the failing one wait until it has thrown: without the stop,
// all blocks would be begun.
TEST_P(BlockFailureTest, ReachesTheCallerAndNoBlockIsBegunAfterIt) {
    const FailureCase c = GetParam();
    constexpr std::size_t blocks = 1000;
    std::atomic<std::size_t> begun{0};
    std::atomic<bool> thrown{false};
    try {
        tervol::run_blocks(blocks,
                           [&](std::size_t block) {
                               begun.fetch_add(1);
                               if (block == c.failing_block) {
                                   thrown = true;
                                   throw BlockFailure("block " + std::to_string(block));
                               }
                               if (block > c.failing_block) {
                                   wait_for(thrown);
                               }
                           },
                           {c.jobs, {}, {}});
        FAIL() << "no exception";
    } catch (const BlockFailure& failure) {
        EXPECT_EQ(std::string(failure.what()), "block " + std::to_string(c.failing_block));
    }
    if (c.jobs == 1) {
        EXPECT_EQ(begun.load(), c.failing_block + 1);
    } else {
        EXPECT_LT(begun.load(), c.failing_block + 100);
    }
}

INSTANTIATE_TEST_SUITE_P(Jobs, BlockFailureTest,
                         ::testing::Values(FailureCase{1, 0}, FailureCase{1, 5}, FailureCase{2, 0},
                                           FailureCase{2, 7}, FailureCase{4, 0},
                                           FailureCase{4, 30}),
                         [](const ::testing::TestParamInfo<FailureCase>& info) {
                             return std::to_string(info.param.jobs) + "_jobs_block_" +
                                    std::to_string(info.param.failing_block) + "_fails";
                         });

TEST(RunBlocks, EveryBlockOnceWhenNothingFails) {
    for (unsigned jobs : {1U, 3U}) {
        std::vector<std::atomic<int>> calls(500);
        std::size_t last_progress = 0;
        tervol::run_blocks(
            calls.size(), [&](std::size_t block) { calls[block].fetch_add(1); },
            {jobs, [&](std::size_t done) { last_progress = done; }, [] { return false; }});
        for (const auto& count : calls) {
            EXPECT_EQ(count.load(), 1) << jobs << " jobs";
        }
        EXPECT_EQ(last_progress, calls.size());
    }
}

// The caller's check is asked on the calling thread; the third answer asks
// to stop. Blocks of the helpers wait for that answer.
TEST(RunBlocks, StopAskedByTheCallerEndsTheCall) {
    for (unsigned jobs : {1U, 2U, 4U}) {
        constexpr std::size_t blocks = 1000;
        const std::thread::id caller = std::this_thread::get_id();
        std::atomic<std::size_t> begun{0};
        std::atomic<bool> stop_asked{false};
        int checks = 0;
        bool checked_elsewhere = false;
        const auto stop_requested = [&] {
            checked_elsewhere = checked_elsewhere || std::this_thread::get_id() != caller;
            if (++checks == 3) {
                stop_asked = true;
            }
            return stop_asked.load();
        };
        EXPECT_THROW(tervol::run_blocks(blocks,
                                        [&](std::size_t) {
                                            begun.fetch_add(1);
                                            if (std::this_thread::get_id() != caller) {
                                                wait_for(stop_asked);
                                            }
                                        },
                                        {jobs, {}, stop_requested}),
                     tervol::StopRequested)
            << jobs << " jobs";
        EXPECT_EQ(checks, 3);
        EXPECT_FALSE(checked_elsewhere);
        if (jobs == 1) {
            EXPECT_EQ(begun.load(), 2u);
        } else {
            EXPECT_LT(begun.load(), 100u) << jobs << " jobs";
        }
    }
}

TEST(RunBlocks, ExceptionOfTheStopCheckReachesTheCaller) {
    for (unsigned jobs : {1U, 3U}) {
        EXPECT_THROW(
            tervol::run_blocks(100, [](std::size_t) {},
                               {jobs, {}, []() -> bool { throw BlockFailure("interrupted"); }}),
            BlockFailure);
    }
}

TEST(WorkerThreads, FirstFailureStopsTheOthersWakesTheWaitingAndIsThrownByJoin) {
    std::mutex mutex;
    std::condition_variable changed;
    int woken = 0;
    std::atomic<int> ended{0};
    tervol::WorkerThreads team;
    team.start(
        3,
        [&] {
            if (ended.fetch_add(1) == 0) {
                throw BlockFailure("first");
            }
            std::unique_lock lock(mutex);
            changed.wait(lock, [&] { return team.stopping(); });
        },
        [&] {
            const std::lock_guard lock(mutex);
            ++woken;
            changed.notify_all();
        });
    EXPECT_THROW(team.join(), BlockFailure);
    EXPECT_TRUE(team.stopping());
    EXPECT_EQ(ended.load(), 3);
    EXPECT_EQ(woken, 1);
    EXPECT_NO_THROW(team.join()); // thrown once
}

TEST(WorkerThreads, FailureOfTheCallerIsKeptLikeAWorkers) {
    tervol::WorkerThreads team;
    std::atomic<bool> released{false};
    team.start(2, [&] {
        while (!team.stopping()) {
            std::this_thread::yield();
        }
        released = true;
    });
    team.fail(std::make_exception_ptr(BlockFailure("caller")));
    try {
        team.join();
        FAIL() << "no exception";
    } catch (const BlockFailure& failure) {
        EXPECT_STREQ(failure.what(), "caller");
    }
    EXPECT_TRUE(released.load());
}

#if defined(SSE_CONTROL_TESTABLE)

// Round toward zero, flush-to-zero and denormals-are-zero on the calling
// thread: every block sees the default, and the caller keeps its setting.
TEST(RunBlocks, BlocksComputeInTheDefaultEnvironmentOnEveryThread) {
    constexpr unsigned int control_bits = ~0x3Fu; // without the exception flags
    const unsigned int default_control = _mm_getcsr() & control_bits;
    const unsigned int saved = _mm_getcsr();
    std::fesetround(FE_TOWARDZERO);
    _mm_setcsr(_mm_getcsr() | 0x8000u | 0x0040u);
    const unsigned int hostile = _mm_getcsr() & control_bits;
    std::vector<unsigned int> seen(64);
    std::vector<int> rounding(64);
    tervol::run_blocks(seen.size(),
                       [&](std::size_t block) {
                           seen[block] = _mm_getcsr() & control_bits;
                           rounding[block] = std::fegetround();
                       },
                       {3, {}, {}});
    const unsigned int after = _mm_getcsr() & control_bits;
    std::fesetround(FE_TONEAREST);
    _mm_setcsr(saved);
    ASSERT_NE(hostile, default_control);
    for (std::size_t block = 0; block < seen.size(); ++block) {
        EXPECT_EQ(seen[block], default_control) << "block " << block;
        EXPECT_EQ(rounding[block], FE_TONEAREST) << "block " << block;
    }
    EXPECT_EQ(after, hostile);
}

#endif

} // namespace
