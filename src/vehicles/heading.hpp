#pragma once

#include "city/grid/direction.hpp"
#include "engine/core/geometry.hpp"

namespace plotmere {

/// Which way a mover faces, which is also the number of its frame: 1 is west, up and to the left on the
/// screen, and the rest follow clockwise up to 8.
using Heading = int;
inline constexpr int headingCount = 8;

/// By eighths of a circle, clockwise.
constexpr Heading turned(Heading heading, int eighths) {
    return (heading - 1 + eighths + headingCount) % headingCount + 1;
}

constexpr Heading headingOf(Direction direction) {
    return std::array{3, 7, 1, 5}[static_cast<std::size_t>(direction)];
}

/// Across a tile's corner rather than its side.
constexpr bool isDiagonal(Heading heading) {
    return heading % 2 == 0;
}

constexpr TilePos step(TilePos from, Heading heading, int tiles = 1) {
    constexpr std::array<TilePos, headingCount> steps{
        {{-1, 0}, {-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}}};
    return from.moved(steps[heading - 1].x * tiles, steps[heading - 1].y * tiles);
}

/// The same step as an offset in the world.
constexpr engine::Point worldStep(Heading heading, double tiles = 1) {
    const TilePos to = step({}, heading);
    return engine::Point{(to.x - to.y) * map::tileW / 2, (to.x + to.y) * map::tileH / 2} * tiles;
}

/// The heading nearest to an offset in the world, judged on the ground rather than on the screen.
inline Heading headingAlong(engine::Point offset) {
    const double eighths = std::atan2(offset.y * map::tileW / map::tileH, offset.x) / std::atan(1.0);
    return turned(4, static_cast<int>(std::lround(eighths)));
}

} // namespace plotmere
