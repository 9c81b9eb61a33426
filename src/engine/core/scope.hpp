#pragma once

#include "engine/core/scheduler.hpp"

namespace engine {

/// The owner of timers, tweens, listeners and web requests: they all end when it does. A class whose
/// callbacks capture `this` keeps a Scope as a member and starts its work through it.
class Scope {
public:
    explicit Scope(Scheduler& scheduler) : owner(scheduler) {}
    ~Scope() { cancelAll(); }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

    /// Calls once, in the first step at or after the delay, and never before the next step.
    Task after(Millis delay, std::function<void()> callback);
    /// Calls `count` times, or without end when `count` is 0; at most once a step.
    Task every(Millis period, std::function<void()> callback, int count = 0);

    Task everyFrame(std::function<void()> callback, Phase phase = Phase::frame);
    Task everyLateFrame(std::function<void()> callback);
    /// Calls every frame for as long as the callback answers true: work cut into slices.
    Task everyFrameWhile(std::function<bool()> callback, Phase phase = Phase::frame);

    /// Takes ownership of work that something other than the scheduler runs.
    Task adopt(const std::shared_ptr<TaskState>& task);

    void cancel(std::string_view tag);
    /// Ends all work; the scope can be used again.
    void cancelAll();
    /// Ends all work and refuses any more.
    void close();
    bool isClosed() const { return closed; }

    Scheduler& scheduler() const { return owner; }
    Millis now() const { return owner.now(); }

private:
    Scheduler& owner;
    std::vector<Task> tasks;
    bool closed = false;
};

} // namespace engine
