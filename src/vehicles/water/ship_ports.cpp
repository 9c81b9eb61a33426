/*
 * Works out where a ship berths beside a port and which tiles it may sail onto. A port's base tile
 * leads through the table of docks to a Berth, and berthAt runs that lookup backwards by trying
 * the base tiles around a dock. isNavigable relies on berthAt to open a port's dock to ships that
 * share the port. The answers are read from the city's tiles and tile stats on each call, so the
 * two must agree.
 */
#include "vehicles/water/ship_ports.hpp"

#include "city/networks/pieces.hpp"

namespace plotmere {
namespace {

using enum Direction;
using enum ShipKind;

// From the port's base tile. A mirrored port has x and y exchanged.
struct Dock {
    TilePos offset;
    // Tried in this order; the first that leads to open water wins.
    std::array<Direction, 2> exits;
};

constexpr Dock westDock{{-1, 0}, {west, south}};
constexpr Dock frontDock{{0, 0}, {east, south}};
// The same tile as frontDock, but south wins when both exits are open.
constexpr Dock frontDockToSouth{{0, 0}, {south, east}};
constexpr Dock backDock{{-1, -1}, {north, west}};
constexpr Dock northDock{{0, -1}, {north, east}};
constexpr Dock northDockToEast{{0, -1}, {east, north}};

struct PortRow {
    std::string_view id;
    ShipKind kind;
    Dock dock;
};

// A building counts as a port only if its id has a row here.
constexpr auto ports = std::to_array<PortRow>({
    {"m5", cargo, westDock},
    {"m7", cargo, frontDock},
    {"m84", passenger, westDock},
    {"m121", coastguard, westDock},
    {"m91", military1, westDock},
    {"m92", military2, westDock},
    {"m93", military1, frontDockToSouth},
    {"m94", military2, frontDockToSouth},
    {"m95", military1, backDock},
    {"m96", military2, backDock},
    {"m97", military1, northDockToEast},
    {"m98", military2, northDockToEast},
    {"i92", fishing, westDock},
    {"i93", fishing, frontDock},
    {"i94", fishing, northDock},
    {"i95", fishing, frontDockToSouth},
    {"m137", ferry, westDock},
    {"m138", ferry, northDockToEast},
});

// Exchanging x and y puts the direction on the other axis and keeps whether it rises or falls.
constexpr Direction mirrored(Direction direction) {
    const Axis other = across(axisOf(direction));
    return isRising(direction) ? rising(other) : falling(other);
}

constexpr bool sharePorts(ShipKind a, ShipKind b) {
    const auto isMilitary = [](ShipKind kind) { return kind == military1 || kind == military2; };
    return a == b || (isMilitary(a) && isMilitary(b));
}

} // namespace

std::optional<Berth> getShipSpawnOrientation(const City& city, TilePos base) {
    const Tile& tile = city.buildings[base];
    const auto port = std::ranges::find(ports, tile.buildingId(), &PortRow::id);
    if (port == ports.end())
        return std::nullopt;

    const auto [dx, dy] = port->dock.offset;
    // With westDock, a port at (10, 10) has its dock at (9, 10), or at (10, 9) when mirrored.
    Berth berth{port->kind, tile.mirrorBuilding ? base.moved(dy, dx) : base.moved(dx, dy)};
    for (Direction plain : port->dock.exits) {
        const Direction exit = tile.mirrorBuilding ? mirrored(plain) : plain;
        const TilePos outside = step(berth.dock, exit);
        // The bounds test must come first, since the stats are indexed with this tile. Another
        // building's tile is no way out, even where ships may be. If neither exit passes, the
        // berth is still returned, without a startDirection.
        if (map::contains(outside) && city.tileStats[outside].canShipBeHere &&
            !city.tileStats[outside].isBuilding()) {
            berth.startDirection = headingOf(exit);
            break;
        }
    }
    return berth;
}

std::optional<Berth> berthAt(const City& city, TilePos tile) {
    // Dock offsets are 0 or -1 on each axis, mirrored or not, so the base lies zero or one tile
    // further along x and y.
    for (TilePos base : TileArea{tile, tile.moved(1, 1)})
        if (const auto berth = getShipSpawnOrientation(city, base); berth && berth->dock == tile)
            return berth;
    return std::nullopt;
}

bool isNavigable(const City& city, TilePos at, ShipKind kind) {
    if (!map::contains(at))
        return false;
    const Tile& tile = city.buildings[at];
    // A road, track or path bars the water unless a bridge carries it.
    const bool isCrossed = (tile.isRoad || tile.isTrack || tile.isPath) && tile.indexBridge == 0;
    if (!tile.isWater || isCrossed || !city.tileStats[at].canShipBeHere)
        return false;
    if (!city.tileStats[at].isBuilding())
        return true;
    const std::optional<Berth> berth = berthAt(city, at);
    return berth && sharePorts(berth->kind, kind);
}

// A tee lacks one arm, and the shore lies on that side: sailing west is stopped by the tee that is
// named for east. Diagonal headings match no direction and give false, and a building's tile is
// exempt so that a ship can enter its dock.
bool runsAtShore(const City& city, TilePos tile, Heading heading) {
    const TileStats& stats = city.tileStats[tile];
    return !stats.isBuilding() && std::ranges::any_of(directions, [&](Direction travel) {
        return headingOf(travel) == heading && stats.waterTile == roadTee(opposite(travel));
    });
}

bool isSpanned(const City& city, TilePos tile) {
    return map::contains(tile) &&
           (city.buildings[tile].indexBridge != 0 || city.buildings[tile].indexOverpass != 0);
}

} // namespace plotmere
