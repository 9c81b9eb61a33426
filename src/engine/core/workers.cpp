#include "engine/core/workers.hpp"

#include <algorithm>

#if defined(__linux__)
#include <sched.h>
#endif

namespace engine {
namespace {

/// Those that the game may run on, which a container, a job control or the user may hold to fewer than the
/// machine has.
int processorsAtHand() {
#if defined(__linux__)
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0)
        return CPU_COUNT(&allowed);
#endif
    return static_cast<int>(std::thread::hardware_concurrency());
}

int threadsFor(int asked) {
    return asked > 0 ? asked : std::clamp(processorsAtHand() - 1, 1, Workers::mostThreads);
}

} // namespace

Workers::Workers(int threadCount, AtClose atClose) : count(threadsFor(threadCount)), atClose(atClose) {}

Workers::~Workers() {
    if (atClose == AtClose::runWaiting)
        finish();
    {
        const std::scoped_lock guard(lock);
        isClosing = true;
        jobs.clear();
    }
    posted.notify_all();
    for (std::thread& thread : threads)
        thread.join();
}

void Workers::post(std::function<void()> job) {
    {
        const std::scoped_lock guard(lock);
        jobs.push_back(std::move(job));
        if (threads.empty())
            for (int i = 0; i < count; ++i)
                threads.emplace_back([this] { work(); });
    }
    posted.notify_one();
}

void Workers::finish() {
    std::unique_lock guard(lock);
    idle.wait(guard, [this] { return jobs.empty() && underWay == 0; });
}

void Workers::work() {
    std::unique_lock guard(lock);
    while (true) {
        posted.wait(guard, [this] { return isClosing || !jobs.empty(); });
        if (isClosing)
            return;
        std::function<void()> job = std::move(jobs.front());
        jobs.pop_front();
        ++underWay;
        guard.unlock();
        job();
        // What the job holds is let go of outside the lock, and before it counts as done.
        job = nullptr;
        guard.lock();
        if (--underWay == 0 && jobs.empty())
            idle.notify_all();
    }
}

} // namespace engine
