#include "engine/core/clock.hpp"
#include "engine/core/ending_signals.hpp"
#include "engine/core/virtual_device.hpp"
#include "support/headed.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <fstream>
#include <thread>
#include <unistd.h>

namespace engine {
namespace {

/// Whether the main thread is asleep, as in a wait for the window's events.
bool isMainThreadAsleep() {
    std::ifstream stat("/proc/self/task/" + std::to_string(::getpid()) + "/stat");
    const std::string line(std::istreambuf_iterator<char>(stat), {});
    const std::size_t nameEnd = line.rfind(')');
    return nameEnd != std::string::npos && line.compare(nameEnd, 3, ") S") == 0;
}

TEST(IdleRun, StepsTweensAndTimersWithoutInputAndOnTime) {
    support::Headed headed;
    VirtualDevice device;
    SystemClock clock;
    const Shape bar = headed.stage.addRect({}, {10, 10});
    bar.to(headed.scope, 100ms).x(100);
    headed.scope.after(1s, [&device] { device.requestExit(); });

    const Millis start = clock.workTime();
    headed.machine.run(device, clock, Pace::idle);
    const Millis took = clock.workTime() - start;
    EXPECT_EQ(bar.x(), 100);
    // Engine time followed the wall's while something was under way: neither short of it nor caught up at
    // once.
    EXPECT_GE(headed.scheduler.now(), 1s);
    // The first step is owed at the start, and a step may come a little early.
    EXPECT_GE(took, 1s - 2 * stepTime);
    // Ample on a loaded machine; a wait for a timer given up as a stall takes about five times as long.
    EXPECT_LT(took, 2s);
}

TEST(IdleRun, AnEndingSignalEndsTheWaitForEventsAsClosingTheWindowDoes) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            // A wait that the signal does not end is cut short by the alarm's own, which ends the child
            // otherwise.
            ::alarm(30);
            catchEndingSignals();
            support::Headed headed;
            VirtualDevice device;
            SystemClock clock;
            std::atomic<bool> isRunning = false;
            headed.scope.everyFrameWhile([&isRunning] { return isRunning = true, false; });
            std::thread sender([&isRunning] {
                while (!isRunning || !isMainThreadAsleep())
                    std::this_thread::yield();
                ::kill(::getpid(), SIGTERM);
            });
            headed.machine.run(device, clock, Pace::idle);
            sender.join();
            std::exit(device.isExitRequested() ? 0 : 2);
        },
        testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace engine
