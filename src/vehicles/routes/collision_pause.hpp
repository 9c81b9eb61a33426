#pragma once

#include <algorithm>

namespace plotmere {

/// How long a mover has been waiting for another. One that has waited too long is overlooked by the others
/// for a while, which frees two that block each other. All counts are in the mover's own steps.
struct CollisionPause {
    int pause = 0;
    int doNotCollisionCheck = 0;

    bool isWaiting() const { return pause > 0; }
    bool isOverlooked() const { return doNotCollisionCheck > 0; }

    void beginStep() { doNotCollisionCheck = std::max(doNotCollisionCheck - 1, 0); }
    void noteTest(bool isBlocked) { pause = isBlocked ? pause + 3 : 0; }

    /// One step of waiting. Answers whether the wait goes on, so that the way ahead is to be tested again.
    bool wait(int patience) {
        if (pause > patience) {
            *this = {.doNotCollisionCheck = 20};
            return false;
        }
        pause = std::max(pause - 2, 0);
        return true;
    }
};

} // namespace plotmere
