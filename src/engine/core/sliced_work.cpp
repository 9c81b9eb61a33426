/*
 * Runs a counted loop in slices, the first within the call and the rest as a frame listener that
 * carries its own position.
 */
#include "engine/core/sliced_work.hpp"

namespace engine {

Task inSlices(Scope& scope, const Clock& clock, Millis budget, std::size_t count,
              std::function<void(std::size_t)> each, std::function<void()> done) {
    if (scope.isClosed())
        return {};
    auto slice = [&clock, budget, count, each = std::move(each), done = std::move(done),
                  next = std::size_t{0}]() mutable {
        const Millis start = clock.workTime();
        while (next < count) {
            each(next++);
            // Looked at after the call, so even a budget of zero moves on by one.
            if (clock.workTime() - start >= budget)
                break;
        }
        if (next < count)
            return true;
        done();
        return false;
    };
    // Here `done` has already run, also when `count` is 0.
    if (!slice())
        return {};
    return scope.everyFrameWhile(std::move(slice));
}

} // namespace engine
