#pragma once

#include "engine/core/task.hpp"
#include "engine/core/time.hpp"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace engine {

/// The parts of a step, in the order in which they run after the timers.
enum class Phase : std::uint8_t { tweens, frame, lateFrame, cleanUp };

struct UncaughtError {
    std::string message;
    /// What was running: C++ keeps no stack trace of a caught exception.
    std::string origin;
};

/// Engine time and everything that waits for it. Work is added through a Scope.
class Scheduler {
public:
    /// Answers whether the error is dealt with; if not, the exception travels on.
    using ErrorListener = std::function<bool(const UncaughtError&)>;

    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    /// Advances by one sixtieth of a second. Work added during a step waits for the next one, unless
    /// it belongs to a phase that has not begun yet.
    void step();
    /// Steps until `time` has passed.
    void run(Millis time);

    Millis now() const { return stepTime * static_cast<double>(steps); }
    /// Until the first step that has work to do: none while a tween or a frame listener runs, the time to the
    /// earliest timer otherwise, and nothing at all while everything waits for something from outside. The
    /// clean-up phase only tidies after other work, and asks for no step of its own.
    std::optional<Millis> timeToWork() const;
    std::uint64_t stepCount() const { return steps; }

    /// Destroys the object at the end of the step, so that a handler may close its own screen and carry on.
    void retire(std::shared_ptr<void> object) { retired.push_back(std::move(object)); }

    /// Drops all work, and whatever its callbacks hold, without running it.
    void abandonAll();

    void setErrorListener(ErrorListener listener) { errorListener = std::move(listener); }

    /// Runs a handler; an exception that leaves it goes to the error listener.
    template <class Handler>
    void guard(const char* origin, Handler&& handler) {
        try {
            handler();
        } catch (const std::exception& error) {
            if (!errorListener || !errorListener({error.what(), origin}))
                throw;
        }
    }

private:
    friend class Scope;

    struct Timer : TaskState {
        std::function<void()> callback;
        Millis period{};
        /// 0 repeats without end.
        int firingsLeft = 1;
    };

    struct Appointment {
        Millis due;
        std::uint64_t serial;
        std::shared_ptr<Timer> timer;

        bool operator>(const Appointment& other) const {
            return due != other.due ? due > other.due : serial > other.serial;
        }
    };

    /// Runs every step until its callback answers false.
    struct Ticker : TaskState {
        std::function<bool()> callback;
    };

    void book(Millis due, std::shared_ptr<Timer> timer);
    void fireDueTimers();
    void runPhase(std::vector<std::shared_ptr<Ticker>>& phase);

    std::uint64_t steps = 0;
    std::uint64_t nextSerial = 0;
    ErrorListener errorListener;
    /// A heap with the earliest appointment on top.
    std::vector<Appointment> appointments;
    std::array<std::vector<std::shared_ptr<Ticker>>, 4> phases;
    std::vector<std::shared_ptr<void>> retired;
};

} // namespace engine
