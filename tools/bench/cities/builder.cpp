/*
 * Changes a city through the game's own editing tools, so that generated cities follow its
 * placement rules. Laying a line skips tiles that cannot take it, while tunnels, overpasses and
 * buildings throw std::logic_error when they do not fit, before they are confirmed or placed. The
 * methods share one edit cache over the city.
 */
#include "bench/cities/builder.hpp"

#include "city/grid/construction.hpp"
#include "city/grid/placement.hpp"
#include "city/grid/surroundings.hpp"
#include "city/networks/auto_extension.hpp"
#include "city/networks/bridges.hpp"
#include "city/networks/overpass_tool.hpp"
#include "city/networks/tunnel_tool.hpp"

#include <fmt/core.h>

#include <stdexcept>

namespace bench {

using namespace plotmere;

namespace {

constexpr int longestBridge = 8;

void require(bool holds, std::string_view what, TilePos at) {
    if (!holds)
        throw std::logic_error(fmt::format("no room for {} at {}, {}", what, at.x, at.y));
}

} // namespace

void Builder::dig(TileArea area) {
    for (TilePos at : area) {
        cache.clear();
        if (!city.buildings[at].isWater)
            editor.addWater(at);
        // Tiles that were water already get this value too, so the whole area ends up alike.
        city.buildings[at].noise = 0.35;
    }
}

bool Builder::canLay(NetworkKind kind, TilePos at) const {
    // The kind must not be there yet, so a line that crosses an earlier one leaves the shared tile
    // alone. A tile with a subway is refused for every kind.
    const Tile& tile = city.buildings[at];
    if (carries(tile, kind) || tile.hasSubway())
        return false;
    // The subway skips the tests below, so it may pass under buildings and water.
    if (kind == NetworkKind::subway)
        return true;
    if (isTileOccupied(city, at) || isTunnelExit(tile) || isOverpassExit(tile))
        return false;
    const BridgePlan plan = planBridge(city, kind, at);
    // The plan counts on water alone, where it must yield a bridge of at most eight tiles. On land
    // its outcome is ignored.
    return !tile.isWater || (plan.outcome == BridgePlan::Outcome::bridge && plan.length <= longestBridge);
}

void Builder::lay(NetworkKind kind, TilePos from, TilePos to, Surface surface) {
    cache.begin({.network = kind});
    for (TilePos at : areaBetween(from, to))
        if (canLay(kind, at))
            editor.toggle(kind, at, surface);
    if (kind != NetworkKind::subway)
        checkNetwork(city, cache, kind);
}

void Builder::tunnel(NetworkKind kind, TilePos from, TilePos to) {
    TunnelTool tool(city, cache, silence, kind);
    tool.addTunnel(from);
    tool.addTunnel(to);
    // The preview is checked once both ends are set and before anything is confirmed. The error
    // names the first end.
    require(tool.preview().canConfirm, "a tunnel", from);
    tool.confirm();
}

void Builder::overpass(TilePos from, TilePos to) {
    OverpassTool tool(city, cache, silence);
    tool.addOverpass(from);
    tool.addOverpass(to);
    require(tool.preview().canConfirm, "an overpass", from);
    tool.confirm();
}

void Builder::decorate(TileArea area, int level) {
    for (TilePos at : area) {
        cache.clear();
        editor.upgradeRoad(at, level);
        editor.upgradePath(at, level);
    }
}

const BuildingSpec& Builder::rowOf(std::string_view id) const {
    const BuildingSpec* row = city.catalogue.getBuilding(id);
    if (!row)
        throw std::logic_error(fmt::format("the catalogue lacks {}", id));
    return *row;
}

bool Builder::suits(const BuildingSpec& row, TilePos base, bool mirrored) const {
    // A requirement counts only if the row sets it, so a building without any needs just a valid
    // place.
    return canPlace(city, {row, mirrored}, base) && (!row.needsRoad || isNextToRoad(city, base, row.size)) &&
           (!row.needsTrack || isNextToStationTrack(city, base, row.size)) &&
           (!row.needsRailway || isOnMonorail(city, base, row.size));
}

void Builder::build(const BuildingSpec& row, TilePos base, bool mirrored) {
    // The whole test is repeated here, so a caller that has not asked suits gets an exception
    // instead of a misplaced building.
    require(suits(row, base, mirrored), row.name, base);
    placeBuilding(city, base, row, mirrored, gameTime);
}

} // namespace bench
