/*
 * Gives the readings of the system's clocks and of a virtual one that derives its seconds from the
 * scheduler's steps. Text is formatted through each clock's own calendar, so it is in local time
 * for one and in UTC for the other.
 */
#include "engine/core/clock.hpp"

#include "engine/core/scheduler.hpp"

#include <array>

namespace engine {

Millis Clock::workTime() const {
    return std::chrono::steady_clock::now().time_since_epoch();
}

double Clock::processorSeconds() const {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

std::string Clock::format(std::int64_t unixTime, const char* pattern) const {
    const std::tm date = calendar(unixTime);
    std::array<char, 128> text{};
    // A text that does not fit the array makes strftime return 0, so the result is empty rather
    // than cut short.
    return {text.data(), std::strftime(text.data(), text.size(), pattern, &date)};
}

std::int64_t SystemClock::unixTime() const {
    return std::time(nullptr);
}

std::tm SystemClock::calendar(std::int64_t unixTime) const {
    const std::time_t time = unixTime;
    std::tm date{};
    return localtime_r(&time, &date) ? date : std::tm{};
}

std::int64_t VirtualClock::unixTime() const {
    return start + static_cast<std::int64_t>(scheduler.stepCount() / stepsPerSecond);
}

Millis VirtualClock::workTime() const {
    // Adds before it returns: at 2 ms a reading, the first three give 2, 4 and 6 ms.
    return workPerReading ? workDone += *workPerReading : Clock::workTime();
}

std::tm VirtualClock::calendar(std::int64_t unixTime) const {
    const std::time_t time = unixTime;
    std::tm date{};
    return gmtime_r(&time, &date) ? date : std::tm{};
}

} // namespace engine
