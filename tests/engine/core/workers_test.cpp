#include "engine/core/workers.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <optional>

namespace engine {
namespace {

using namespace std::chrono_literals;

TEST(Workers, RunJobsOnTheirThreadsAndOnClosingFinishOnlyThoseBegun) {
    std::atomic<int> done = 0;
    std::promise<void> begun;
    std::promise<void> release;
    std::optional<std::jthread> releaser;
    {
        Workers workers(1);
        EXPECT_EQ(workers.threadCount(), 1);
        const std::thread::id caller = std::this_thread::get_id();
        workers.post([&] {
            EXPECT_NE(std::this_thread::get_id(), caller);
            begun.set_value();
            release.get_future().wait();
            ++done;
        });
        workers.post([&] { done += 10; });
        begun.get_future().wait();
        // Let go only once the pool is closing, which waits for the first job and drops the second.
        releaser.emplace([&] {
            std::this_thread::sleep_for(100ms);
            release.set_value();
        });
    }
    EXPECT_EQ(done, 1);
    EXPECT_GE(Workers().threadCount(), 1);
    EXPECT_LE(Workers().threadCount(), Workers::mostThreads);
}

} // namespace
} // namespace engine
