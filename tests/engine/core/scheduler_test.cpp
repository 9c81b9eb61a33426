/*
 * Steps a scheduler by hand and checks which work ran, in which order and when. Callbacks made by
 * note() add their text to a shared list, which the tests compare with the expected order
 * afterwards. Work is given through a scope, so closing or destroying the scope is what ends it.
 */
#include "engine/core/signal.hpp"

#include <gmock/gmock.h>

#include <cmath>

namespace engine {
namespace {

using testing::ElementsAre;

struct SchedulerTest : testing::Test {
    auto note(const std::string& what) {
        return [this, what] { calls.push_back(what); };
    }

    Scheduler scheduler;
    Scope scope{scheduler};
    std::vector<std::string> calls;
};

TEST_F(SchedulerTest, AStepRunsTimersByDueTimeThenFramesThenLateFrames) {
    scope.everyLateFrame(note("late"));
    scope.everyFrame(note("frame"));
    scope.after(10ms, note("10 ms"));
    // The inner timer is added while the step is running its timers, so although it is due at once
    // it waits for the next step.
    scope.after(0ms, [&] { scope.after(0ms, note("next step")); });
    scope.after(0ms, note("0 ms"));
    scheduler.step();
    EXPECT_THAT(calls, ElementsAre("0 ms", "10 ms", "frame", "late"));
}

TEST_F(SchedulerTest, RepeatingTimersKeepTimeAndCount) {
    std::vector<std::uint64_t> steps;
    const Task task = scope.every(
        125ms, [&] { steps.push_back(scheduler.stepCount()); }, 4);
    scheduler.run(1s);
    // Thirty steps make half a second, so 125 ms is 7.5 steps. The calls fall due at 7.5, 15, 22.5
    // and 30, and the rounding up does not add up to 8, 16, 24 and 32.
    EXPECT_THAT(steps, ElementsAre(8, 15, 23, 30));
    EXPECT_FALSE(task.isActive());
}

TEST_F(SchedulerTest, WorkEndsWithItsScopeEvenWithinTheStep) {
    Signal<void()> signal;
    auto screen = std::make_unique<Scope>(scheduler);
    // Added before the screen's own timer, so the screen is gone when that timer, due in the same
    // step, has its turn.
    scope.after(0ms, [&] { screen.reset(); });
    screen->after(0ms, note("timer"));
    screen->everyFrame(note("frame"));
    signal.connect(*screen, note("signal"));
    scheduler.step();
    signal.emit();

    scope.close();
    scope.after(0ms, note("closed"));
    scheduler.step();
    EXPECT_THAT(calls, ElementsAre());
}

TEST_F(SchedulerTest, AnExceptionReachesTheListenerAndTheRestGoesOn) {
    scope.after(0ms, [] { throw std::runtime_error("broken"); });
    scope.after(0ms, note("next"));
    // Answering true lets the step go on to the next timer; false, as below, lets the exception
    // out of step().
    scheduler.setErrorListener(
        [&](const UncaughtError& error) { return calls.push_back(error.message), true; });
    scheduler.step();
    EXPECT_THAT(calls, ElementsAre("broken", "next"));

    scheduler.setErrorListener([](const UncaughtError&) { return false; });
    scope.after(0ms, [] { throw std::runtime_error("let through"); });
    EXPECT_THROW(scheduler.step(), std::runtime_error);
}

TEST_F(SchedulerTest, TellsHowLongUntilAStepHasWorkToDo) {
    // In whole milliseconds, as steps are not.
    const auto timeToWork = [this]() -> std::optional<double> {
        const std::optional<Millis> time = scheduler.timeToWork();
        return time ? std::optional(std::round(time->count())) : std::nullopt;
    };
    EXPECT_EQ(timeToWork(), std::nullopt);
    // Tidying after other work asks for no step.
    scope.everyFrame([] {}, Phase::cleanUp);
    EXPECT_EQ(timeToWork(), std::nullopt);

    const Task late = scope.after(400ms, [] {});
    scope.after(250ms, [] {});
    scheduler.run(100ms);
    EXPECT_EQ(timeToWork(), 150);
    scheduler.run(150ms);
    EXPECT_EQ(timeToWork(), 150);
    late.cancel();
    EXPECT_EQ(timeToWork(), std::nullopt);

    for (const Phase phase : {Phase::tweens, Phase::frame, Phase::lateFrame}) {
        int steps = 0;
        // The condition holds at 1 < 2 and fails at 2 < 2, so this work ends in its second step.
        scope.everyFrameWhile([&steps] { return ++steps < 2; }, phase);
        EXPECT_EQ(timeToWork(), 0);
        scheduler.run(2 * stepTime);
        EXPECT_EQ(timeToWork(), std::nullopt);
    }
}

} // namespace
} // namespace engine
