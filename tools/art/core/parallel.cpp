#include "art/core/parallel.hpp"

#include <tbb/parallel_for.h>
#include <tbb/task_arena.h>

namespace art {

void inParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
    // Isolated, a thread that waits for this loop does not start on another job and hold both in memory.
    tbb::this_task_arena::isolate(
        [&] { tbb::parallel_for(std::size_t{0}, count, work, tbb::simple_partitioner()); });
}

} // namespace art
