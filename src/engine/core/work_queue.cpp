/*
 * Hands jobs from posting threads to one serving thread, with the mutex guarding both the queue
 * and isRunning. posted wakes the server for a job, and done wakes finish when none is left.
 */
#include "engine/core/work_queue.hpp"

namespace engine {

WorkQueue::WorkQueue() : thread([this](const std::stop_token& stop) { serve(stop); }) {}

WorkQueue::~WorkQueue() {
    finish();
    thread.request_stop();
}

void WorkQueue::post(std::function<void()> job) {
    {
        const std::scoped_lock lock(mutex);
        jobs.push_back(std::move(job));
    }
    posted.notify_one();
}

// Must not be called from a job: isRunning stays set until that job returns, so it would wait for
// itself.
void WorkQueue::finish() {
    std::unique_lock lock(mutex);
    done.wait(lock, [this] { return jobs.empty() && !isRunning; });
}

void WorkQueue::serve(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    while (posted.wait(lock, stop, [this] { return !jobs.empty(); })) {
        std::function<void()> job = std::move(jobs.front());
        jobs.pop_front();
        isRunning = true;
        lock.unlock();
        job();
        job = nullptr; // What it captured goes on this thread, outside the lock.
        lock.lock();
        isRunning = false;
        if (jobs.empty())
            done.notify_all();
    }
}

} // namespace engine
