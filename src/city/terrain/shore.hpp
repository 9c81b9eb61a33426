#pragma once

#include "city/grid/direction.hpp"
#include "city/grid/grid.hpp"

namespace plotmere {

/// Frames of a ground sheet. The others up to 48 are pieces of shore.
inline constexpr std::uint8_t openWaterFrame = 0;
inline constexpr std::uint8_t pondFrame = 15; ///< land on all four sides
inline constexpr std::uint8_t landFrame = 41;

/// Which of a water tile's eight neighbours are land.
struct LandAround {
    Sides sides = 0;
    bool northWest = false;
    bool northEast = false;
    bool southWest = false;
    bool southEast = false;
};

std::uint8_t shoreFrame(LandAround land);

/// The frame of a water tile on the map, in any grid whose cells have isWater.
template <class Cell>
std::uint8_t shoreFrame(const Grid<Cell>& grid, TilePos at) {
    const auto isLand = [&](int dx, int dy) { return !grid[{at.x + dx, at.y + dy}].isWater; };
    return shoreFrame({sidesWhere([&](Direction side) { return !grid[step(at, side)].isWater; }),
                       isLand(-1, -1), isLand(1, -1), isLand(-1, 1), isLand(1, 1)});
}

} // namespace plotmere
