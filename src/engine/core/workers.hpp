#pragma once

#include "engine/core/scope.hpp"

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <type_traits>
#include <vector>

namespace engine {

/// Threads for work that would hold up the frame, such as decoding pictures or writing files. Jobs begin in
/// the order in which they were posted, so on one thread they also run and end in that order. The threads
/// start with the first job.
///
/// A job must not throw, nor rely on the thread that posted it, which may be waiting for it. Whoever posts a
/// job sees to it that what the job touches outlives it.
class Workers {
public:
    /// Enough to decode ahead of one main thread, and no more: the device runs other programs too.
    static constexpr int mostThreads = 3;

    /// What closing does with the jobs that have not begun. A job under way is always waited for.
    enum class AtClose {
        dropWaiting, ///< for work that only saves time later
        runWaiting,  ///< for work that must not be lost, such as writing a save
    };

    /// 0 takes one thread less than there are processors for the game, from 1 to `mostThreads`.
    explicit Workers(int threadCount = 0, AtClose atClose = AtClose::dropWaiting);
    ~Workers();
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;

    void post(std::function<void()> job);
    /// Returns once no job is waiting or under way, which includes every job posted before the call.
    void finish();
    int threadCount() const { return count; }

private:
    void work();

    const int count;
    const AtClose atClose;
    std::mutex lock;
    std::condition_variable posted;
    std::condition_variable idle;
    std::deque<std::function<void()>> jobs;
    int underWay = 0;
    bool isClosing = false;
    std::vector<std::thread> threads;
};

/// Runs `work` on the workers and hands what it makes to `then` on the scope's thread, in the first frame
/// after it is done. Nothing is handed over once the scope has ended its work. Meant for workers that run
/// what waits when they close: on the others a job dropped at the close leaves `then` waiting until its scope
/// ends.
template <class Work, class Then>
Task handBack(Workers& workers, Scope& scope, Work work, Then then) {
    using Result = std::invoke_result_t<Work&>;
    struct Handover {
        std::mutex lock;
        std::optional<Result> result;
    };
    const auto handover = std::make_shared<Handover>();
    workers.post([handover, work = std::move(work)]() mutable {
        Result made = work();
        const std::scoped_lock guard(handover->lock);
        handover->result = std::move(made);
    });
    return scope.everyFrameWhile([handover, then = std::move(then)]() mutable {
        std::optional<Result> made;
        {
            const std::scoped_lock guard(handover->lock);
            made.swap(handover->result);
        }
        if (!made)
            return true;
        then(std::move(*made));
        return false;
    });
}

} // namespace engine
