#pragma once

#include <chrono>

namespace engine {

/// Engine time. Every std::chrono duration converts to it, so call sites read `after(250ms, ...)`.
using Millis = std::chrono::duration<double, std::milli>;

constexpr int stepsPerSecond = 60;
constexpr Millis stepTime{1000.0 / stepsPerSecond};

/// Steps are not whole milliseconds; this slack makes 30 of them count as 500 ms.
constexpr Millis timeSlack{1e-6};

} // namespace engine

using namespace std::chrono_literals;
