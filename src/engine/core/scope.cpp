/*
 * Hands callbacks to the scheduler and keeps a weak handle on each, so that they can be ended
 * together or by tag. The scheduler owns the work; ending it here marks it inactive and runs its
 * `onCancel`. An empty callback or a closed scope gives an empty task.
 */
#include "engine/core/scope.hpp"

namespace engine {

Task Scope::after(Millis delay, std::function<void()> callback) {
    return every(delay, std::move(callback), 1);
}

Task Scope::every(Millis period, std::function<void()> callback, int count) {
    if (!callback || closed)
        return {};
    auto timer = std::make_shared<Scheduler::Timer>();
    timer->callback = std::move(callback);
    timer->period = period;
    timer->firingsLeft = count;
    owner.book(owner.now() + period, timer);
    return adopt(timer);
}

Task Scope::everyFrame(std::function<void()> callback, Phase phase) {
    if (!callback || closed)
        return {};
    // Answers true whatever the callback does, so it runs until it is cancelled.
    return everyFrameWhile([callback = std::move(callback)] { return callback(), true; }, phase);
}

Task Scope::everyLateFrame(std::function<void()> callback) {
    return everyFrame(std::move(callback), Phase::lateFrame);
}

Task Scope::everyFrameWhile(std::function<bool()> callback, Phase phase) {
    if (!callback || closed)
        return {};
    auto ticker = std::make_shared<Scheduler::Ticker>();
    ticker->callback = std::move(callback);
    owner.phases[static_cast<std::size_t>(phase)].push_back(ticker);
    return adopt(ticker);
}

Task Scope::adopt(const std::shared_ptr<TaskState>& task) {
    if (closed) {
        // Whoever runs the work sees this mark and drops it.
        task->isActive = false;
        return {};
    }
    // Forgetting finished work only when the list is full keeps adoption amortised O(1).
    if (tasks.size() == tasks.capacity()) {
        std::erase_if(tasks, [](const Task& old) { return !old.isActive(); });
        // Eight live tasks in a full list of eight make room for sixteen; if six have ended, the
        // room for eight stays.
        tasks.reserve(tasks.size() * 2);
    }
    return tasks.emplace_back(task);
}

void Scope::cancel(std::string_view tag) {
    for (const Task& task : tasks)
        if (task.hasTag(tag))
            task.cancel();
}

void Scope::cancelAll() {
    // The list is taken away first, as an `onCancel` may add work to this scope.
    for (const Task& task : std::exchange(tasks, {}))
        task.cancel();
}

void Scope::close() {
    // Set first, so that no `onCancel` can start work here again.
    closed = true;
    cancelAll();
}

} // namespace engine
