#pragma once

#include "engine/core/clock.hpp"
#include "engine/core/log.hpp"

namespace plotmere {

/// Prints how long something took.
class Stopwatch {
public:
    Stopwatch(const engine::Clock& clock, const engine::Log& log) : clock(clock), log(log) {}

    void startTimer() { mark = clock.workTime(); }

    /// The mark stays, so several stops measure from one start.
    engine::Millis stopTimer(std::string_view label = "Time") const {
        const engine::Millis elapsed = clock.workTime() - mark;
        log.print("{} = {:.3f} ms", label, elapsed.count());
        return elapsed;
    }

private:
    const engine::Clock& clock;
    const engine::Log& log;
    engine::Millis mark{};
};

} // namespace plotmere
