#pragma once

#include "engine/graphics/group.hpp"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plotmere {

/// The looping sprites of one building, not yet playing. Either handle may be empty.
struct BuildingSprites {
    std::array<engine::Sprite, 2> sprites;
    /// The wait, 1 to 1,000 ms, after which they would start in step with all others.
    engine::Millis startTime{};

    void playNow() const;
    void playOnTheBeat() const;
};

/// Makes the sprites of turbines, cranes, rides and the like, and keeps the beat that they share.
class BuildingAnimations {
public:
    /// The picture files of a building's sprites.
    static std::vector<std::string> sheetFiles(std::string_view id, bool isNight);

    /// The sprites are placed from the bottom centre of the building's picture.
    BuildingSprites getBuildingAnimation(std::string_view id, const engine::Group& group, bool isNight,
                                         bool isMirrored = false);

private:
    /// The millisecond within a second at which the run's first sprite was asked for.
    std::optional<int> animationStartTime;
};

} // namespace plotmere
