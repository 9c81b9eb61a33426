#include "city/terrain/shore.hpp"

namespace plotmere {

// A corner beside a land side is hidden by that side's shore, so only the far corners choose a frame.
std::uint8_t shoreFrame(LandAround land) {
    constexpr Sides n = sideBit(Direction::north), s = sideBit(Direction::south);
    constexpr Sides w = sideBit(Direction::west), e = sideBit(Direction::east);
    // The frames are for: neither corner, the first, the second, both.
    const auto byCorners = [](bool first, bool second, std::array<std::uint8_t, 4> frames) {
        return frames[first + 2 * second];
    };
    constexpr std::array<std::array<std::uint8_t, 4>, 4> openSides{
        {{openWaterFrame, 20, 21, 24}, {23, 27, 48, 31}, {22, 47, 25, 28}, {26, 30, 29, 46}}};

    switch (land.sides) {
    case 0: return byCorners(land.northWest, land.northEast, openSides[land.southWest + 2 * land.southEast]);
    case n: return byCorners(land.southEast, land.southWest, {1, 33, 44, 37});
    case e: return byCorners(land.southWest, land.northWest, {2, 34, 45, 38});
    case s: return byCorners(land.northWest, land.northEast, {3, 35, 42, 39});
    case w: return byCorners(land.northEast, land.southEast, {4, 36, 43, 40});
    case n | s: return 5;
    case w | e: return 6;
    case n | w: return land.southEast ? 16 : 7;
    case n | e: return land.southWest ? 17 : 8;
    case s | e: return land.northWest ? 18 : 9;
    case s | w: return land.northEast ? 19 : 10;
    case n | w | e: return 11;
    case n | s | e: return 12;
    case s | w | e: return 13;
    case n | s | w: return 14;
    default: return pondFrame;
    }
}

} // namespace plotmere
