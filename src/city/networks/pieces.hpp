#pragma once

#include "city/grid/direction.hpp"
#include "city/grid/tile.hpp"

// The numberings of network pieces. They are saved in the map file and name the frames of the pictures.
namespace plotmere {

/// Roads and railways. Navigable water and the route tables use the same numbers.
namespace road {
inline constexpr Piece endNorth = 1, endEast = 2, endSouth = 3,
                       endWest = 4; ///< dead ends, by the side joined
inline constexpr Piece northWest = 5, northEast = 6, southEast = 7, southWest = 8;
inline constexpr Piece teeEast = 9, teeSouth = 10, teeWest = 11, teeNorth = 12; ///< by the side of the branch
inline constexpr Piece straightY = 13, straightX = 14, crossing = 15, lone = 16;
inline constexpr Piece southMouth = 23, westMouth = 24, northMouth = 25, eastMouth = 26; ///< of a tunnel
/// A railway has two variants of each T piece, in their order, for double track.
inline constexpr Piece firstTrackVariant = 27, lastTrackVariant = 34;
} // namespace road

/// Paths, the monorail and the subway.
namespace line {
inline constexpr Piece straight = 1; ///< on the monorail and the subway a dead end too
inline constexpr Piece southEast = 2, northEast = 6, southWest = 8, northWest = 12, pathSouthWest = 15;
inline constexpr Piece teeEast = 3, teeSouth = 9, teeWest = 10, teeNorth = 11, crossing = 4;
inline constexpr Piece deadEnd = 5; ///< its mirror 0 to 3 joins south, east, west, north
inline constexpr Piece lone = 7;    ///< on the subway also the straight along x
/// The monorail has two variants of each T piece for double lines.
inline constexpr Piece firstMonorailVariant = 23, lastMonorailVariant = 30;
} // namespace line

/// Tunnels and overpasses. Their ends are mouths and ramps.
namespace span {
inline constexpr Piece westEnd = 1, middleX = 2, eastEnd = 3, northEnd = 4, middleY = 5, southEnd = 6;
inline constexpr Piece tunnelCrossing = 7;
inline constexpr Piece branchEast = 7, branchSouth = 8, branchWest = 9, branchNorth = 10,
                       overpassCrossing = 11;
} // namespace span

/// A bridge is a row of segments. These are the parts of a segment that getIndexBridge tells apart.
namespace bridge {
inline constexpr int flat = -1, none = 0, highEnd = 1, middle = 2, lowEnd = 3;
inline constexpr int lastPiece = 43;
} // namespace bridge

/// The part that a bridge piece plays in its segment.
constexpr int getIndexBridge(int indexBridge) {
    switch (indexBridge) {
    case 8:
    case 12:
    case 17:
    case 23:
    case 25:
    case 33:
    case 41: return bridge::highEnd;
    case 11:
    case 16:
    case 22:
    case 24:
    case 31:
    case 40:
    case 43: return bridge::lowEnd;
    case 4:
    case 5:
    case 6:
    case 7: return indexBridge - 3;
    default: return indexBridge < 4 ? indexBridge : bridge::middle;
    }
}

/// The part with which a bridge ends on the given side.
constexpr int bridgeEnd(Direction side) {
    return isRising(side) ? bridge::highEnd : bridge::lowEnd;
}

constexpr std::uint8_t mirrorFor(Axis axis) {
    return static_cast<std::uint8_t>(axis);
}

constexpr Axis axisOfMirror(int mirror) {
    return mirror == 0 ? Axis::alongY : Axis::alongX;
}

constexpr Piece roadPieceFor(Sides joined) {
    using namespace road;
    constexpr std::array pieces{lone,      endNorth, endSouth, straightY, endWest,   northWest,
                                southWest, teeWest,  endEast,  northEast, southEast, teeEast,
                                straightX, teeNorth, teeSouth, crossing};
    return pieces[joined];
}

/// No sides for any but the sixteen plain pieces.
constexpr Sides sidesOfRoadPiece(Piece piece) {
    for (Sides joined = 0; joined <= allSides; ++joined)
        if (roadPieceFor(joined) == piece)
            return joined;
    return 0;
}

constexpr Piece straightRoad(Axis axis) {
    return roadPieceFor(bothSides(axis));
}

/// The T piece with its branch on the given side.
constexpr Piece roadTee(Direction branch) {
    return roadPieceFor(allSides & ~sideBit(opposite(branch)));
}

/// The plain T piece of a double-track variant; any other piece itself.
constexpr Piece withoutTrackVariant(Piece piece) {
    const bool isVariant = piece >= road::firstTrackVariant && piece <= road::lastTrackVariant;
    return isVariant ? road::teeEast + (piece - road::firstTrackVariant) / 2 : piece;
}

/// The road or railway piece in the mouth at the given end of a tunnel.
constexpr Piece mouthRoad(Direction end) {
    return std::array{road::northMouth, road::southMouth, road::westMouth,
                      road::eastMouth}[static_cast<int>(end)];
}

constexpr bool isMouthRoad(Piece piece) {
    return piece >= road::southMouth && piece <= road::eastMouth;
}

/// The mouth or ramp at the given end, which opens to that side.
constexpr Piece spanEnd(Direction end) {
    return std::array{span::northEnd, span::southEnd, span::westEnd, span::eastEnd}[static_cast<int>(end)];
}

constexpr Piece spanMiddle(Axis axis) {
    return axis == Axis::alongX ? span::middleX : span::middleY;
}

/// The middle of one overpass from which another leaves in the given direction.
constexpr Piece overpassBranch(Direction leaving) {
    return std::array{span::branchNorth, span::branchSouth, span::branchWest,
                      span::branchEast}[static_cast<int>(leaving)];
}

constexpr bool isSpanEnd(Piece piece) {
    return piece == span::westEnd || piece == span::eastEnd || piece == span::northEnd ||
           piece == span::southEnd;
}

/// A tunnel's mouth.
constexpr bool isTunnelExit(const TileNetworks& tile) {
    return tile.isTunnel && isSpanEnd(tile.indexTunnel);
}

/// An overpass's ramp.
constexpr bool isOverpassExit(const TileNetworks& tile) {
    return tile.isOverpass && isSpanEnd(tile.indexOverpass);
}

} // namespace plotmere
