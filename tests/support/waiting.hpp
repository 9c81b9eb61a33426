#pragma once

#include <fmt/core.h>

#include <chrono>
#include <functional>
#include <stdexcept>
#include <string_view>
#include <thread>

namespace support {

using namespace std::chrono_literals;

/// Polls `condition` until it holds, for work that other threads do in real time; throws, naming `what`, when
/// it does not within `limit`. The limit is for a machine loaded far beyond its processors, not a measure of
/// how long the work should take.
inline void waitUntil(std::string_view what, const std::function<bool()>& condition,
                      std::chrono::milliseconds limit = 60s, std::chrono::milliseconds poll = 2ms) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error(fmt::format("waited {} s in vain for {}", limit.count() / 1000, what));
        std::this_thread::sleep_for(poll);
    }
}

} // namespace support
