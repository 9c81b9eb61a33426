/*
 * Decides whether a network laid on water becomes a bridge, and which piece number each bridge
 * tile gets. planBridge takes the heading from the single plain piece beside the tapped tile, then
 * scans ahead with lookAt until the water ends; the length and the kind of ending settle the
 * outcome. bridgePiece later turns that length into piece numbers.
 */
#include "city/networks/bridges.hpp"

#include "city/grid/surroundings.hpp"

namespace plotmere {
namespace {

// A bridge is a row of equal segments, of the first design whose length divides its own.
struct Design {
    NetworkKind kind;
    int length;
    int firstPiece; // the numbers fall from here along the segment
};

// The first fit wins, so longer segments come first. A road bridge of 12 tiles passes over 8 and 7
// and takes two segments of 6.
constexpr auto designs = std::to_array<Design>({
    {NetworkKind::road, 8, 40},
    {NetworkKind::road, 7, 31},
    {NetworkKind::road, 6, 22},
    {NetworkKind::road, 5, 16},
    {NetworkKind::road, 4, 11},
    {NetworkKind::path, 3, 3},
    {NetworkKind::path, 2, 5},
    {NetworkKind::railway, 3, 43},
    {NetworkKind::railway, 2, 24},
});

// In tiles of water.
struct SpanLimits {
    int shortest;
    int shortestReported; // a refusal is told only when the scan came this far
};

constexpr SpanLimits limitsOf(NetworkKind kind) {
    // One tile of water before a far shore gives a path or a monorail a bridge, a railway a
    // reported refusal and a road a silent plain piece.
    return {kind == NetworkKind::road || kind == NetworkKind::railway ? 2 : 1,
            kind == NetworkKind::road ? 2 : 1};
}

bool mayStartBridge(const Tile& tile, NetworkKind kind) {
    return tile.isWater && (kind == NetworkKind::monorail || !tile.hasGroundNetwork()) &&
           !(kind == NetworkKind::road && tile.isOverpass);
}

// A bridge leads straight on from the one plain piece that it starts at.
std::optional<Direction> headingFrom(const City& city, NetworkKind kind, TilePos at) {
    const Sides joined = sidesWhere([&](Direction side) {
        const Tile& neighbour = city.buildings[step(at, side)];
        return carries(neighbour, kind) && neighbour.indexBridge == 0;
    });
    for (Direction side : directions)
        if (joined == sideBit(side))
            return opposite(side);
    return std::nullopt;
}

enum class Ahead { water, farShore, obstacle };

Ahead lookAt(const City& city, NetworkKind kind, TilePos at, Axis axis) {
    const Tile& tile = city.buildings[at];
    const bool isCauseway = tile.isRoad && tile.indexBridge == 0;
    // A road needs this test before isFreeForBridge, which takes a road on water for an obstacle
    // unless the monorail's rule applies.
    if (!tile.isWater || (kind == NetworkKind::road && isCauseway))
        return Ahead::farShore;
    if (!isFreeForBridge(city, at, kind == NetworkKind::monorail))
        return Ahead::obstacle;
    if (isCauseway)
        return Ahead::farShore;
    const bool crossesRoadBridge = tile.isRoad && runAxis(tile, NetworkKind::road) != axis;
    // The outermost tiles never count as water here, so the scan in planBridge ends before it
    // leaves the map.
    return crossesRoadBridge || !isInland(at) ? Ahead::obstacle : Ahead::water;
}

} // namespace

bool isFreeForBridge(const City& city, TilePos at, bool monorailRule) {
    if (isTileLocked(at) || isTileOccupied(city, at))
        return false;
    const Tile& tile = city.buildings[at];
    const bool isTaken = tile.isPath || tile.isRailway || tile.isTrack || (tile.isRoad && !monorailRule);
    return !(tile.isWater && isTaken) && !tile.isOverpass && !isTunnelExit(tile);
}

BridgePlan planBridge(const City& city, NetworkKind kind, TilePos tapped) {
    if (!mayStartBridge(city.buildings[tapped], kind))
        return {};
    const std::optional<Direction> heading = headingFrom(city, kind, tapped);
    if (!heading)
        return {};

    BridgePlan plan{.heading = *heading};
    const auto ahead = [&] {
        return lookAt(city, kind, step(tapped, *heading, plan.length), axisOf(*heading));
    };
    while (ahead() == Ahead::water)
        ++plan.length;

    const SpanLimits limits = limitsOf(kind);
    if (ahead() == Ahead::farShore && plan.length >= limits.shortest)
        plan.outcome = BridgePlan::Outcome::bridge;
    else if (plan.length >= limits.shortestReported)
        plan.outcome = BridgePlan::Outcome::refused;
    return plan;
}

int bridgePiece(NetworkKind kind, int length, int place) {
    // In a road bridge of 12, place 7 is the second tile of the second segment: 22 - 7 % 6 = 21.
    for (const Design& design : designs)
        if (design.kind == kind && length % design.length == 0)
            return design.firstPiece - place % design.length;
    if (kind != NetworkKind::road)
        return bridge::flat;
    return place == 0 ? bridge::lowEnd : place == length - 1 ? bridge::highEnd : bridge::middle;
}

} // namespace plotmere
