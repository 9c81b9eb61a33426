#pragma once

#include "city/grid/direction.hpp"
#include "city/grid/grid.hpp"
#include "city/grid/tile.hpp"

#include <optional>
#include <string>

// Which frames of the network sheets a tile shows.
namespace plotmere {

/// A set of pieces starts after its number: piece n is that frame plus n.
namespace frames {
// Of the road sheet; the first two also of the lights.
inline constexpr int roadBridge = 16, overpass = 20, dirtRoad = 32;
inline constexpr int dirtBridgeDeck = 49;

// Of the transport sheet, which begins with the monorail's pieces.
inline constexpr int monorailBridge = 12, track = 32, path = 72;
inline constexpr int trackOverWater = 58, pathUnderBridge = 80, plainPathBridge = 85;

inline constexpr int subwayStation = 4;
} // namespace frames

/// A road that is not on a bridge.
struct RoadLook {
    int frame = 0;
    /// A traffic light stands there in place of lights and props.
    bool isCrossroads = false;
    std::optional<int> lightFrame;
    /// Where there is room for props.
    Sides freeSides = 0;

    bool operator==(const RoadLook&) const = default;
};

RoadLook roadLook(const Grid<Tile>& buildings, TilePos at);

/// The arch or pillars over a bridge's deck.
struct BridgePicture {
    std::string frame;
    /// How far below the tile's centre its bottom edge lies.
    double drop = 0;
    bool isMirrored = false;
};

/// None for a plain bridge, and for a dirt road's.
std::optional<BridgePicture> bridgePictureOf(const Tile& tile);

/// The road piece that has the shape of the tile's path piece.
int pathPropFrame(const Tile& tile);

/// The frame of the railway on a tile without a bridge.
int trackFrame(const Tile& tile);

} // namespace plotmere
