/*
 * Checks that a work queue runs its jobs in order on another thread, and that its destructor waits
 * for what is still queued. A promise serves as a gate that holds the first job, and so all behind
 * it, until the test lets go.
 */
#include "engine/core/work_queue.hpp"

#include <gtest/gtest.h>

#include <future>
#include <numeric>

namespace engine {
namespace {

using namespace std::chrono_literals;

TEST(WorkQueue, RunsJobsInTheirOrderOnAThreadOfItsOwn) {
    WorkQueue queue;
    std::promise<void> gate;
    std::thread::id runner;
    queue.post([opened = gate.get_future().share(), &runner] {
        opened.wait();
        runner = std::this_thread::get_id();
    });
    std::vector<int> order;
    for (int job = 1; job <= 100; ++job)
        queue.post([&order, job] { order.push_back(job); });
    // The first job is still held at the gate, so no job can be writing to the vector while it is
    // read here.
    EXPECT_TRUE(order.empty()) << "posting waits for nothing";

    const std::jthread opener([&gate] {
        std::this_thread::sleep_for(50ms);
        gate.set_value();
    });
    queue.finish();
    std::vector<int> expected(100);
    std::iota(expected.begin(), expected.end(), 1);
    EXPECT_EQ(order, expected);
    EXPECT_NE(runner, std::this_thread::get_id());
}

TEST(WorkQueue, RunsWhatIsQueuedBeforeItGoes) {
    int done = 0;
    {
        // The queue ends with this block, so the count below is read after its last job, although
        // nothing calls finish() after posting.
        WorkQueue queue;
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
