#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace engine {

/// Runs jobs one at a time, in the order in which they were posted, on a thread of its own. A job must
/// not throw, and shares nothing with the thread that posts it but what it was given.
class WorkQueue {
public:
    WorkQueue();
    /// Runs what is still queued first.
    ~WorkQueue();
    WorkQueue(const WorkQueue&) = delete;
    WorkQueue& operator=(const WorkQueue&) = delete;

    void post(std::function<void()> job);
    /// Returns once every job posted before the call has run.
    void finish();

private:
    void serve(const std::stop_token& stop);

    std::mutex mutex;
    std::condition_variable_any posted;
    std::condition_variable done;
    std::deque<std::function<void()>> jobs;
    bool isRunning = false; ///< a job taken off the queue has not returned yet
    std::jthread thread;    ///< last, so that it starts after the rest and stops before it
};

} // namespace engine
