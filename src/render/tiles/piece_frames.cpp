/*
 * Turns a tile's piece numbers, flags and neighbours into frames, mirroring and offsets for the
 * drawing code. It keeps no state and changes no tile. For a road, the frame comes first, then the
 * sides with room for props, and from those sides the lights. Bridges, path props and tracks are
 * worked out from the one tile alone.
 */
#include "render/tiles/piece_frames.hpp"

#include "city/grid/building_kinds.hpp"
#include "city/networks/piece_choice.hpp"
#include "city/networks/pieces.hpp"

namespace plotmere {

namespace {

using enum Direction;

/// Frames of the road sheet and of the lights, by Direction.
constexpr std::array dirtEndingOn{52, 50, 51, 53};
// Indexed by the number of a Direction, so the order must follow that enum.
constexpr std::array lightsOnlyOn{36, 35, 34, 33};

/// A map file may hold a road without a piece.
Piece pieceOf(const Tile& tile) {
    return tile.indexRoad == 0 ? road::lone : tile.indexRoad;
}

// None for curves, tees and other pieces that do not run straight.
std::optional<Axis> straightAxis(Piece piece) {
    for (Axis axis : {Axis::alongY, Axis::alongX})
        if (piece == straightRoad(axis))
            return axis;
    return std::nullopt;
}

int roadFrame(const Grid<Tile>& buildings, TilePos at) {
    const Tile& tile = buildings[at];
    int frame = pieceOf(tile);
    for (Direction end : directions) {
        // A mouth is drawn as a plain straight along the axis of its end. If the road at that end
        // is dirt, the mouth is dirt too, whatever its own flag says.
        if (tile.indexRoad != mouthRoad(end))
            continue;
        frame = straightRoad(axisOf(end));
        if (buildings[step(at, end)].isDirtRoad)
            return frames::dirtRoad + frame;
    }
    // Checked before the plain dirt frame, which would otherwise hide the change of surface.
    if (const auto paved = pavedSide(buildings, at))
        return dirtEndingOn[static_cast<int>(*paved)];
    return tile.isDirtRoad ? frames::dirtRoad + frame : frame;
}

Sides sidesTakenByBuilding(const Tile& tile) {
    const std::string_view id = tile.buildingId();
    const bool isMirrored = tile.mirrorBuilding;
    if (id == "p5")
        return sideBit(isMirrored ? north : west);
    if (id == "p6")
        return sideBit(isMirrored ? east : south);
    // Mirroring swaps the axis, so these ids when mirrored take the same sides as the next group
    // does unmirrored.
    if (isOneOf(id, {"p3", "m192", "m193", "m196", "d185"}))
        return bothSides(isMirrored ? Axis::alongY : Axis::alongX);
    if (isOneOf(id, {"p4", "m194", "m195", "m197", "d184"}))
        return bothSides(isMirrored ? Axis::alongX : Axis::alongY);
    // Other buildings that may stand on a road or rail leave no side free; the rest take none.
    return tile.building && tile.building->canPlaceOnRoadRail ? allSides : 0;
}

Sides freeSides(const Grid<Tile>& buildings, TilePos at) {
    const Tile& tile = buildings[at];
    if (tile.isOverpass)
        return 0;
    const auto axis = straightAxis(tile.indexRoad);
    // On a straight avenue, a side across from the road's run is taken unless another avenue lies
    // there. Railways or tracks lying side by side also leave no room between them.
    const Sides taken = sidesWhere([&](Direction side) {
        const Tile& next = buildings[step(at, side)];
        // An avenue is lit and planted along its middle only.
        const bool isAvenueKerb = tile.isAvenue && axis == across(axisOf(side)) && !next.isAvenue;
        return isAvenueKerb || (tile.isRailway && next.isRailway) || (tile.isTrack && next.isTrack);
    });
    // The complement sets bits beyond the four sides, and allSides masks them off.
    return allSides & ~taken & ~sidesTakenByBuilding(tile);
}

std::optional<int> lightFrame(const Grid<Tile>& buildings, TilePos at, Sides free) {
    const Piece piece = pieceOf(buildings[at]);
    const Sides joined = sidesOfRoadPiece(piece);
    // A lamp cannot stand where the road itself leaves the tile.
    const Sides lit = free & ~joined;

    // Relies on the curves being numbered in a row. A curve is judged by the avenues it joins and
    // not by its free sides.
    if (piece >= road::northWest && piece <= road::southWest) {
        const Sides avenues = sidesWhere([&](Direction side) { return buildings[step(at, side)].isAvenue; });
        return (joined & avenues) == 0 ? std::optional<int>(piece) : std::nullopt;
    }
    const bool isTee = piece >= road::teeEast && piece <= road::teeNorth;
    if ((isTee || straightAxis(piece)) && lit == 0)
        return std::nullopt;
    // With one side lit, a straight uses a frame with lamps there alone; with both lit it falls
    // through to its own number.
    if (straightAxis(piece))
        for (Direction side : directions)
            if (lit == sideBit(side))
                return lightsOnlyOn[static_cast<int>(side)];
    return piece;
}

} // namespace

RoadLook roadLook(const Grid<Tile>& buildings, TilePos at) {
    const Tile& tile = buildings[at];
    RoadLook look{.frame = roadFrame(buildings, at),
                  .isCrossroads = tile.indexRoad == road::crossing && !tile.isOverpass};
    // Returns with no light and no free sides, which drawRoad relies on to keep the traffic light.
    if (look.isCrossroads || isTunnelExit(tile))
        return look;
    look.freeSides = freeSides(buildings, at);
    // Needs the free sides from the line above.
    if (!tile.isDirtRoad && !tile.isOverpass)
        look.lightFrame = lightFrame(buildings, at, look.freeSides);
    return look;
}

std::optional<BridgePicture> bridgePictureOf(const Tile& tile) {
    constexpr int lastPathUnit = 5, firstRoadSpan = 8, firstRailwayUnit = 23;
    const int piece = tile.indexBridge;
    const auto named = [piece](char set) { return set + std::to_string(piece); };
    // Railways are tested first, so a tile with both track and road takes the railway's mirroring
    // from piece 23 up.
    if (tile.isTrack && piece >= firstRailwayUnit)
        return BridgePicture{named('r'), 22.5, tile.indexTrack == road::straightX};
    // The name joins a letter and the piece, such as "r17" with a drop of 20; piece 8 gives "r8"
    // with 17.
    if (tile.isRoad && !tile.isDirtRoad && piece >= firstRoadSpan)
        return BridgePicture{named('r'),
                             piece >= 17 && piece <= 22 ? 20
                             : piece == 37              ? 22.5
                                                        : 17,
                             tile.mirrorRoad == 1};
    if (tile.isPath && !tile.isRoad && piece >= 1 && piece <= lastPathUnit)
        return BridgePicture{named('p'), 17, tile.mirrorPath == 1};
    return std::nullopt;
}

int pathPropFrame(const Tile& tile) {
    // Indexed by mirrorPath, 0 to 3. Roads have a piece for each direction where a path mirrors
    // one, so the mirroring has to pick the piece.
    constexpr std::array deadEnds{road::endSouth, road::endEast, road::endWest, road::endNorth};
    const int mirror = tile.mirrorPath;
    switch (tile.indexPath) {
    case line::straight: return mirror == 0 ? road::straightY : road::straightX;
    case line::southEast: return mirror == 2 ? road::northWest : road::southEast;
    case line::northEast: return mirror == 0 ? road::northEast : road::southWest;
    case line::northWest: return road::northWest;
    case line::pathSouthWest: return road::southWest;
    case line::teeEast: return road::teeEast;
    case line::teeSouth: return road::teeSouth;
    case line::teeWest: return road::teeWest;
    case line::teeNorth: return road::teeNorth;
    case line::crossing: return road::crossing;
    case line::deadEnd: return deadEnds[std::min(mirror, 3)];
    default: return road::lone;
    }
}

int trackFrame(const Tile& tile) {
    if (!isTunnelExit(tile))
        return frames::track + tile.indexTrack;
    // At a tunnel's exit the track follows the tunnel and ignores its own piece: west and east
    // ends give the straight along X.
    const bool runsAlongX = isOneOf(tile.indexTunnel, {span::westEnd, span::eastEnd});
    return frames::track + (runsAlongX ? road::straightX : road::straightY);
}

} // namespace plotmere
