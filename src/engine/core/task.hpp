#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace engine {

/// What every timer, tween, listener and web request has in common. Whoever runs the work holds it
/// and drops it once it is no longer active.
struct TaskState {
    bool isActive = true;
    std::string tag;
    /// For the rare work that must do something when it is cancelled.
    std::function<void()> onCancel;
};

/// A handle on scheduled work. It may be dropped, copied or kept for ever; an empty one is inactive.
class Task {
public:
    Task() = default;
    explicit Task(std::weak_ptr<TaskState> state) : state(std::move(state)) {}

    bool isActive() const {
        const auto task = state.lock();
        return task && task->isActive;
    }

    void cancel() const {
        const auto task = state.lock();
        if (task && std::exchange(task->isActive, false) && task->onCancel)
            task->onCancel();
    }

    /// For `Scope::cancel`.
    void setTag(std::string_view tag) const {
        if (const auto task = state.lock())
            task->tag = tag;
    }

    bool refersTo(const TaskState* work) const { return work && state.lock().get() == work; }

    bool hasTag(std::string_view tag) const {
        const auto task = state.lock();
        return task && task->tag == tag;
    }

private:
    std::weak_ptr<TaskState> state;
};

} // namespace engine
