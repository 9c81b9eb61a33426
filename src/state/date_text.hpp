#pragma once

#include "engine/core/clock.hpp"

#include <algorithm>

namespace plotmere {

/// A game time as the local date and time, the way records and reports give it.
inline std::string dateText(const engine::Clock& clock, double time) {
    constexpr double endOfYear9999 = 253'402'300'799;
    return clock.format(static_cast<std::int64_t>(std::clamp(time, 0.0, endOfYear9999)), "%c");
}

} // namespace plotmere
