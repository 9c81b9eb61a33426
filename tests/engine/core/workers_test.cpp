/*
 * Checks the number of threads in a pool, the order of its jobs and what becomes of waiting jobs
 * when it closes. By default those are dropped, while with runWaiting they are run first. Promises
 * hold jobs back, so that the tests decide what is running and what is waiting at the close.
 */
#include "engine/core/workers.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <memory>
#include <numeric>
#include <vector>

#if defined(__linux__)
#include <sched.h>
#endif

namespace engine {
namespace {

using namespace std::chrono_literals;

TEST(Workers, RunJobsOnTheirThreadsAndOnClosingFinishOnlyThoseBegun) {
    std::atomic<int> done = 0;
    std::promise<void> begun;
    std::promise<void> release;
    {
        Workers workers(1);
        EXPECT_EQ(workers.threadCount(), 1);
        const std::thread::id caller = std::this_thread::get_id();
        workers.post([&] {
            EXPECT_NE(std::this_thread::get_id(), caller);
            begun.set_value();
            // A pool that ran the second job at its close would find the first one let go by this bound, and
            // the count off; one that drops it lets the first go at once.
            release.get_future().wait_for(10s);
            ++done;
        });
        // The first job is let go when the second is dropped, which only closing the pool does.
        const std::shared_ptr<void> releaser(nullptr, [&release](void*) { release.set_value(); });
        // The job holds a copy of the releaser. The local one goes before the pool does, as it was
        // declared later, so the last copy dies with this job, and its deleter releases the first.
        workers.post([&done, releaser] { done += 10; });
        // Without this wait the pool could close before the first job has begun, and drop it too.
        begun.get_future().wait();
    }
    EXPECT_EQ(done, 1);
    EXPECT_GE(Workers().threadCount(), 1);
    EXPECT_LE(Workers().threadCount(), Workers::mostThreads);
}

#if defined(__linux__)
// Narrows the processors that this thread may use and checks how many workers a new pool then has:
// one fewer than the processors, but at least one, so 1, 2 and 3 processors give 1, 1 and 2.
TEST(Workers, LeaveOneOfTheProcessorsThatTheGameMayRunOnToItsOwnThread) {
    cpu_set_t before;
    ASSERT_EQ(sched_getaffinity(0, sizeof before, &before), 0);
    std::vector<int> processors;
    // The permitted processors need not be numbered from 0 without gaps, so their actual numbers
    // are collected.
    for (int processor = 0; processor < CPU_SETSIZE; ++processor)
        if (CPU_ISSET(processor, &before))
            processors.push_back(processor);
    const auto countOn = [&](std::size_t count) {
        cpu_set_t some;
        CPU_ZERO(&some);
        for (std::size_t i = 0; i < count; ++i)
            CPU_SET(processors[i], &some);
        EXPECT_EQ(sched_setaffinity(0, sizeof some, &some), 0);
        return Workers().threadCount();
    };
    EXPECT_EQ(countOn(1), 1);
    if (processors.size() >= 3) {
        EXPECT_EQ(countOn(2), 1);
        EXPECT_EQ(countOn(3), 2);
    }
    // The affinity outlives the test, so it is put back for those that run after it in this
    // process.
    EXPECT_EQ(sched_setaffinity(0, sizeof before, &before), 0);
}
#endif

TEST(Workers, OnOneThreadRunJobsInTheirOrderAndFinishWaitsForThem) {
    Workers queue(1, Workers::AtClose::runWaiting);
    std::promise<void> gate;
    queue.post([opened = gate.get_future().share()] { opened.wait(); });
    std::vector<int> order;
    for (int job = 1; job <= 100; ++job)
        queue.post([&order, job] { order.push_back(job); });
    // The only thread is held at the gate, so nothing can have been added yet.
    EXPECT_TRUE(order.empty()) << "posting waits for nothing";

    const std::jthread opener([&gate] {
        std::this_thread::sleep_for(50ms);
        gate.set_value();
    });
    queue.finish();
    std::vector<int> expected(100);
    std::iota(expected.begin(), expected.end(), 1);
    EXPECT_EQ(order, expected);
}

TEST(Workers, ThatRunWhatWaitsAtCloseDoSoOnEveryThread) {
    std::atomic<int> done = 0;
    {
        // The pool is destroyed at the end of the block with most of the jobs likely still
        // waiting, and both threads must empty the queue before they are joined.
        Workers queue(2, Workers::AtClose::runWaiting);
        queue.finish();
        for (int job = 0; job < 50; ++job)
            queue.post([&done] {
                std::this_thread::sleep_for(100us);
                ++done;
            });
    }
    EXPECT_EQ(done, 50);
}

} // namespace
} // namespace engine
