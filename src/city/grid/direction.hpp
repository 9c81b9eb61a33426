#pragma once

#include "frame/core/map_constants.hpp"

#include <array>
#include <cstdint>

namespace plotmere {

/// North is y - 1 and west is x - 1. On screen north points up and right, west up and left.
enum class Direction : std::uint8_t { north, south, west, east };

inline constexpr std::array directions{Direction::north, Direction::south, Direction::west, Direction::east};

/// The values are those of a straight piece's mirror field.
enum class Axis : std::uint8_t { alongY, alongX };

constexpr Axis axisOf(Direction direction) {
    return direction == Direction::north || direction == Direction::south ? Axis::alongY : Axis::alongX;
}

constexpr Axis across(Axis axis) {
    return axis == Axis::alongY ? Axis::alongX : Axis::alongY;
}

/// Towards the lower coordinates.
constexpr Direction falling(Axis axis) {
    return axis == Axis::alongY ? Direction::north : Direction::west;
}

/// Towards the higher coordinates.
constexpr Direction rising(Axis axis) {
    return axis == Axis::alongY ? Direction::south : Direction::east;
}

constexpr std::array<Direction, 2> bothWays(Axis axis) {
    return {falling(axis), rising(axis)};
}

constexpr bool isRising(Direction direction) {
    return direction == rising(axisOf(direction));
}

constexpr Direction opposite(Direction direction) {
    return isRising(direction) ? falling(axisOf(direction)) : rising(axisOf(direction));
}

constexpr TilePos step(TilePos from, Direction direction, int tiles = 1) {
    const int offset = isRising(direction) ? tiles : -tiles;
    return axisOf(direction) == Axis::alongX ? TilePos{from.x + offset, from.y}
                                             : TilePos{from.x, from.y + offset};
}

constexpr int coordinateOn(Axis axis, TilePos tile) {
    return axis == Axis::alongX ? tile.x : tile.y;
}

/// A set of a tile's sides, 0 to 15: north 1, south 2, west 4, east 8.
using Sides = unsigned;
inline constexpr Sides allSides = 15;

constexpr Sides sideBit(Direction direction) {
    return 1U << static_cast<unsigned>(direction);
}

constexpr Sides bothSides(Axis axis) {
    return sideBit(falling(axis)) | sideBit(rising(axis));
}

template <class Test>
constexpr Sides sidesWhere(Test holds) {
    Sides sides = 0;
    for (Direction direction : directions)
        if (holds(direction))
            sides |= sideBit(direction);
    return sides;
}

} // namespace plotmere
