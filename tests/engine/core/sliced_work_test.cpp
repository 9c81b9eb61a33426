/*
 * Checks how inSlices() spreads numbered calls over scheduler steps, under a budget of 8 ms a
 * slice. The clock moves only when it is read, so the size of a slice follows from the number of
 * reads and not from the speed of the machine. Each call is noted with its step, and slices()
 * turns these notes into the number of calls per step.
 */
#include "engine/core/sliced_work.hpp"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

/// Work time passes only by being read.
struct SteppingClock : Clock {
    std::int64_t unixTime() const override { return 0; }
    std::tm calendar(std::int64_t) const override { return {}; }
    Millis frameTime() const override { return {}; }
    // Changes the time from a const method, which is why `now` is mutable.
    Millis workTime() const override { return now += step; }

    Millis step{};
    mutable Millis now{};
};

struct SlicedWork : testing::Test {
    /// Starts `count` calls, each noted with the step that it ran in, counted from the start.
    Task start(std::size_t count) {
        // Steps are counted from here, so 0 stands for calls made inside inSlices() itself, before
        // any step.
        const std::uint64_t first = scheduler.stepCount();
        return inSlices(
            scope, clock, 8ms, count,
            [this, first](std::size_t index) {
                calls.push_back({index, scheduler.stepCount() - first});
            },
            [this, first] { doneIn.push_back(scheduler.stepCount() - first); });
    }

    /// How many calls each slice made, the one at the start first.
    std::vector<std::size_t> slices() const {
        std::vector<std::size_t> sizes;
        for (std::size_t index = 0; index < calls.size(); ++index) {
            EXPECT_EQ(calls[index].first, index) << "in order";
            const std::uint64_t step = calls[index].second;
            // Steps without a call get a size of zero, so a gap between slices would show in the
            // comparison.
            if (step >= sizes.size())
                sizes.resize(step + 1);
            ++sizes[step];
        }
        return sizes;
    }

    Scheduler scheduler;
    Scope scope{scheduler};
    SteppingClock clock;
    std::vector<std::pair<std::size_t, std::uint64_t>> calls;
    std::vector<std::uint64_t> doneIn;
};

TEST_F(SlicedWork, EachSliceEndsOnceTheBudgetHasPassedAndMakesAtLeastOneCall) {
    struct Case {
        Millis read;
        std::size_t count;
        std::vector<std::size_t> slices;
    };
    // With 3 ms a read, three reads after a slice began make 9 ms, past the budget, so ten calls
    // fall into 3, 3, 3 and 1. With 4 ms, two reads make exactly 8 ms, which already ends the
    // slice. With 0 ms the budget is never used up.
    const std::vector<Case> cases = {
        {0ms, 10, {10}},
        {3ms, 10, {3, 3, 3, 1}},
        {4ms, 4, {2, 2}},
        {20ms, 3, {1, 1, 1}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::Message() << each.read.count() << " ms a read, " << each.count << " calls");
        calls.clear();
        doneIn.clear();
        clock.step = each.read;
        const Task task = start(each.count);
        EXPECT_EQ(task.isActive(), each.slices.size() > 1);
        // Takes two steps more than the slices need, so that a surplus call or a second report of
        // the end would be noted.
        for (std::size_t step = 1; step < each.slices.size() + 2; ++step)
            scheduler.step();
        EXPECT_THAT(slices(), ElementsAreArray(each.slices));
        EXPECT_THAT(doneIn, ElementsAre(each.slices.size() - 1)) << "once, with the last call";
    }
}

TEST_F(SlicedWork, NothingToDoIsDoneAtOnce) {
    start(0);
    EXPECT_THAT(calls, IsEmpty());
    EXPECT_THAT(doneIn, ElementsAre(0));
}

TEST_F(SlicedWork, WorkEndsWithItsScope) {
    clock.step = 20ms;
    auto screen = std::make_unique<Scope>(scheduler);
    inSlices(
        *screen, clock, 8ms, 5,
        [this](std::size_t index) {
            calls.push_back({index, 0});
        },
        [this] { doneIn.push_back(0); });
    scheduler.step();
    screen.reset();
    scheduler.run(1s);
    // One call was made at the start and one in the single step; the other three went with the
    // screen.
    EXPECT_EQ(calls.size(), 2);
    EXPECT_THAT(doneIn, IsEmpty());

    scope.close();
    start(3);
    EXPECT_THAT(calls, testing::SizeIs(2)) << "a closed scope takes no work";
}

} // namespace
} // namespace engine
