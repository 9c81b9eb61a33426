#pragma once

#include "frame/ui/display_types.hpp"

namespace plotmere {

/// Takes the place of any fade that is under way. No time means at once.
inline void fadeTo(const Group& group, double alpha, Millis time = 150ms) {
    group.cancelTweens();
    if (time > 0ms)
        group.to(time).alpha(alpha);
    else
        group.setAlpha(alpha);
}

} // namespace plotmere
