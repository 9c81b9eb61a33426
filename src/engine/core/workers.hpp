#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

/// A few threads for work that would hold up the frame, such as decoding pictures. The threads start with the
/// first job. A job must not rely on the main thread, which may be waiting for it.
///
/// Whoever posts a job sees to it that what the job touches outlives it: a job still waiting when the pool
/// closes is dropped unrun, and one under way is waited for.
class Workers {
public:
    /// Enough to decode ahead of one main thread, and no more: the device runs other programs too.
    static constexpr int mostThreads = 3;

    /// 0 takes one thread less than the processor has, from 1 to `mostThreads`.
    explicit Workers(int threadCount = 0);
    ~Workers();
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;

    void post(std::function<void()> job);
    int threadCount() const { return count; }

private:
    void work();

    const int count;
    std::mutex lock;
    std::condition_variable posted;
    std::deque<std::function<void()>> jobs;
    bool isClosing = false;
    std::vector<std::thread> threads;
};

} // namespace engine
