/*
 * Puts buildings on tiles, takes them off and moves them, keeping the income clock, the subway and
 * the observer in step. A building lives in the occupant part of its base tile, so most work is to
 * replace or clear that part and then refresh what depends on it. Changes to the tile come before
 * the calls that redraw or report it.
 */
#include "city/grid/construction.hpp"

#include "city/grid/building_kinds.hpp"
#include "city/grid/rebuild.hpp"
#include "city/grid/surroundings.hpp"
#include "city/networks/redraw.hpp"

namespace plotmere {
namespace {

// Other types, such as community or sports, get no clock here even if their row yields something;
// `startIncomeClock` only carries on one that is already running.
bool earnsFromTheStart(const BuildingSpec& row) {
    using enum BuildingType;
    return isOneOf(row.type, {commercial, industrial, transport, military, arcology, farming, residential}) &&
           yieldsAnything(row);
}

void clearOccupant(Tile& tile) {
    tile.occupant() = {};
    tile.figures() = {};
}

// The line that ran into a station goes on under the tile where it stood.
void mendSubway(City& city, TilePos station) {
    if (!map::contains(station))
        return;
    // One neighbouring subway tile on any of the four sides is enough to keep the line here.
    if (sidesWhere([&](Direction side) { return city.buildings[step(station, side)].isSubway; }) != 0)
        city.buildings[station].isSubway = true;
    city.observer().subwayChanged(station);
    redrawSubway(city, station);
}

} // namespace

bool yieldsAnything(const BuildingSpec& row) {
    return row.yield > 0 || row.yieldGold > 0 || row.yieldDiamonds > 0 || row.food > 0;
}

void startIncomeClock(Tile& tile, double gameTime) {
    // Zero means that a clock has not started. A new shop placed at game time 500 gets 499 for
    // both yield and experience, whereas a clock already at 300 stays there.
    tile.canYield = tile.timeLastYield != 0 || earnsFromTheStart(*tile.building);
    if (tile.canYield && tile.timeLastYield == 0)
        tile.timeLastYield = gameTime - 1;
    if (tile.timeLastXP == 0)
        tile.timeLastXP = tile.timeLastYield;
}

void placeBuilding(City& city, TilePos base, const BuildingSpec& row, bool mirrored, double gameTime) {
    // Trees go first, since the base tile may hold one and its occupant is overwritten below.
    // Other buildings on the footprint are not removed.
    for (TilePos at : footprint(base, row.size).clipped()) {
        if (!isBuildingATree(city.buildings[at].buildingId()))
            continue;
        removeBuilding(city, at);
        city.tileStats[at].cover() = {};
    }
    Tile& tile = city.buildings[base];
    // Fields not named here return to their defaults, so no level or clock of an earlier occupant
    // carries over.
    tile.occupant() = {.building = &row, .mirrorBuilding = mirrored};
    startIncomeClock(tile, gameTime);
    markFootprint(city, base);
    drawBackground(city, base);
    city.observer().buildingChanged(base);
    if (row.hasSubway)
        redrawSubway(city, base);
}

void removeBuilding(City& city, TilePos base) {
    Tile& tile = city.buildings[base];
    // Asked before the tile is cleared, while the building is still there to answer for.
    const bool wasStation = tile.hasSubway();
    clearOccupant(tile);
    city.observer().buildingChanged(base);
    if (wasStation)
        mendSubway(city, base);
}

void removeTree(City& city, TilePos tile) {
    if (isBuildingATree(city.buildings[tile].buildingId()))
        removeBuilding(city, tile);
}

void moveBuildingFrom(City& city, TilePos from, TilePos to) {
    // Without this, clearing the source below would erase the building that had just been copied
    // onto itself.
    if (from == to)
        return;
    Tile& tile = city.buildings[to];
    tile.occupant() = city.buildings[from].occupant();
    clearOccupant(city.buildings[from]);

    const int size = tile.size();
    // A warning belongs to the old site, and while it is set `TileIncome::onFrame` pays nothing.
    tile.warningDisplayed = false;
    tile.isOnWater = isOnWater(city, to, size);
    tile.isOnRoad = tile.isRoad;
    tile.hasRoad = isNextToRoad(city, to, size);
    tile.hasRailway = isOnMonorail(city, to, size);
    tile.hasTrack = isNextToTrack(city, to, size);
    city.observer().buildingMoved(from, to);

    if (tile.hasSubway()) {
        // The old tile is already empty, so the line can be mended as plain subway there before
        // the new site is redrawn.
        mendSubway(city, from);
        redrawSubway(city, to);
    }
}

} // namespace plotmere
