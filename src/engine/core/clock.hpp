#pragma once

#include "engine/core/time.hpp"

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>

namespace engine {

class Scheduler;

/// Time outside the engine: the device's clock and calendar, and how long work really takes.
class Clock {
public:
    virtual ~Clock() = default;

    /// The device clock, in whole seconds since 1970.
    virtual std::int64_t unixTime() const = 0;
    /// The date and time of day that the player's calendar shows at a moment.
    virtual std::tm calendar(std::int64_t unixTime) const = 0;
    /// How long the last drawn frame took; its inverse is the frame rate.
    virtual Millis frameTime() const = 0;

    /// A steady real-time clock, for stopwatches and per-frame work budgets.
    virtual Millis workTime() const;
    /// Processor time that the calling thread has used.
    virtual double processorSeconds() const;

    /// A moment in the player's calendar, by a strftime pattern.
    std::string format(std::int64_t unixTime, const char* pattern) const;
};

class SystemClock final : public Clock {
public:
    std::int64_t unixTime() const override;
    std::tm calendar(std::int64_t unixTime) const override;
    Millis frameTime() const override { return lastFrameTime; }

    void setFrameTime(Millis time) { lastFrameTime = time; }

private:
    Millis lastFrameTime = stepTime;
};

/// A device clock in UTC that follows engine time, so that a run can be repeated exactly.
class VirtualClock : public Clock {
public:
    VirtualClock(const Scheduler& scheduler, std::int64_t startTime)
        : scheduler(scheduler), start(startTime) {}

    std::int64_t unixTime() const override;
    std::tm calendar(std::int64_t unixTime) const override;
    Millis frameTime() const override { return stepTime; }

    /// Moves the device clock on while the engine stands still, as a suspension does.
    void skip(std::chrono::seconds time) { start += time.count(); }

    /// From now on work time passes only by being read, so much a reading, so that work cut to a budget of it
    /// is cut alike in every run. Until then it is real time.
    void setWorkPerReading(Millis time) { workPerReading = time; }
    Millis workTime() const override;

private:
    const Scheduler& scheduler;
    std::int64_t start;
    std::optional<Millis> workPerReading;
    mutable Millis workDone{};
};

} // namespace engine
