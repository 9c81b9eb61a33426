/*
 * Turns a tap into laid or removed network pieces, water or decoration. toggle chooses by what the
 * tile already carries. Laying asks planBridge first and builds either one plain piece or a whole
 * bridge with its landing; removing a bridge takes the tiles in line and then tidies both
 * landings. A tile is recorded in the cache before it changes, so that a cancel can restore it,
 * and networks are redrawn after the change, since a piece depends on its neighbours.
 */
#include "city/networks/network_editor.hpp"

#include "city/grid/construction.hpp"
#include "city/networks/bridges.hpp"
#include "city/networks/piece_choice.hpp"
#include "city/networks/redraw.hpp"

namespace plotmere {
namespace {

// A road's bridge tiles hold no road piece, only the axis.
Joint bridgeJoint(NetworkKind kind, Axis axis) {
    // A straight railway piece tells the axis by its number; the path and the monorail have one
    // straight piece and tell it by the mirror.
    if (kind == NetworkKind::railway)
        return {straightRoad(axis)};
    return {kind == NetworkKind::road ? Piece{0} : line::straight, mirrorFor(axis)};
}

bool isBridgeOf(const Tile& tile, NetworkKind kind) {
    return carries(tile, kind) && tile.indexBridge != 0;
}

} // namespace

void NetworkEditor::toggle(NetworkKind kind, TilePos tile, Surface surface) {
    assert(map::contains(tile));
    if (kind == NetworkKind::subway)
        addSubway(tile);
    else if (kind == NetworkKind::water)
        addWater(tile);
    else if (isBridgeOf(city.buildings[tile], kind))
        removeBridge(kind, tile);
    else if (carries(city.buildings[tile], kind))
        removePlainPiece(kind, tile);
    else
        lay(kind, tile, surface);
}

void NetworkEditor::addSubway(TilePos at) {
    Tile& tile = city.buildings[at];
    const bool lays = !tile.isSubway;
    cache.addMoveToCache(at, lays);
    clearNetwork(tile, NetworkKind::subway);
    tile.isSubway = lays;
    city.observer().subwayChanged(at);
    notices.playPlaceSound();
    redrawSubway(city, at);
}

bool NetworkEditor::addWater(TilePos at, Draw draw) {
    Tile& tile = city.buildings[at];
    // Read before recording, because a second change may put the tile back as it was. If a flooded
    // tile had a tree, the next tap finds water, the cache restores the tree and dry ground, and
    // false is then written to isWater.
    const bool floods = !tile.isWater;
    cache.addMoveToCache(at, floods);
    if (floods)
        removeTree(city, at);
    tile.isWater = floods;
    notices.playPlaceSound();
    if (draw == Draw::now)
        drawBackground(city, at);
    return floods;
}

void NetworkEditor::upgradeRoad(TilePos tile, int level, std::optional<bool> apply) {
    if (!isTunnelExit(city.buildings[tile]))
        decorate(NetworkKind::road, tile, level, apply.value_or(level > 0));
}

void NetworkEditor::upgradePath(TilePos tile, int level, std::optional<bool> apply) {
    decorate(NetworkKind::path, tile, level, apply.value_or(level > 0));
}

void NetworkEditor::lay(NetworkKind kind, TilePos at, Surface surface) {
    const BridgePlan plan = planBridge(city, kind, at);
    if (plan.outcome == BridgePlan::Outcome::bridge) {
        layBridge(kind, at, plan, surface);
        return;
    }
    if (plan.outcome == BridgePlan::Outcome::refused)
        notices.showRefusal("can't build a bridge here", at);
    layPlainPiece(kind, at, surface, kind == NetworkKind::road || kind == NetworkKind::path);
    redrawNetwork(city, kind, at, &cache);
}

// The monorail and the railway keep a bridge piece they are laid on: a monorail rides on a road bridge.
void NetworkEditor::layPlainPiece(NetworkKind kind, TilePos at, Surface surface, bool clearsBridge) {
    Tile& tile = clearForLaying(kind, at, surface);
    setPiece(tile, kind, getJoiningTiles(city.buildings, at, kind));
    if (clearsBridge)
        tile.indexBridge = bridge::none;
    show(at);
}

void NetworkEditor::layBridge(NetworkKind kind, TilePos tapped, const BridgePlan& plan, Surface surface) {
    int place = 0;
    // The walk starts at the low corner whatever the heading, so place counts from the low end as
    // bridgePiece expects. Tapping the high end at x = 10 with length 3 visits 8, 9 and 10 as
    // places 0, 1 and 2.
    for (TilePos at : areaBetween(tapped, step(tapped, plan.heading, plan.length - 1))) {
        Tile& tile = clearForLaying(kind, at, surface);
        setPiece(tile, kind, bridgeJoint(kind, axisOf(plan.heading)));
        // A monorail that rides on a road bridge needs no pillars.
        if (tile.indexBridge == 0)
            tile.indexBridge = static_cast<std::int8_t>(bridgePiece(kind, plan.length, place));
        ++place;
        show(at);
    }
    redrawNetwork(city, kind, tapped, &cache);

    // The length includes the tapped tile, so this is the first tile past the bridge. Nothing is
    // laid there if it already carries the network or is not free.
    const TilePos landing = step(tapped, plan.heading, plan.length);
    if (!carries(city.buildings[landing], kind) && isFreeForBridge(city, landing))
        layPlainPiece(kind, landing, surface, true);
    redrawNetwork(city, kind, landing, &cache);
}

Tile& NetworkEditor::clearForLaying(NetworkKind kind, TilePos at, Surface surface) {
    cache.addMoveToCache(at, true);
    // The record must already hold the tree, or a cancel could not bring it back.
    removeTree(city, at);
    Tile& tile = city.buildings[at];
    if (kind == NetworkKind::road)
        tile.isDirtRoad = surface == Surface::dirt;
    return tile;
}

// A monorail's plain piece goes without its mirror.
void NetworkEditor::removePlainPiece(NetworkKind kind, TilePos at) {
    cache.addMoveToCache(at, false);
    Tile& tile = city.buildings[at];
    const std::uint8_t mirror = tile.mirrorRailway;
    clearNetwork(tile, kind);
    if (kind == NetworkKind::monorail)
        tile.mirrorRailway = mirror;
    show(at);
    redrawNetwork(city, kind, at, &cache);
}

void NetworkEditor::removeBridge(NetworkKind kind, TilePos tapped) {
    // Read first, since the removal clears the piece that tells the axis.
    const Axis axis = runAxis(city.buildings[tapped], kind);
    // The walk keeps to tiles of this network: another network's bridge may go on in line with this one,
    // and would lose its piers to its removal.
    const auto removeOnwards = [&](TilePos at, Direction direction) {
        for (; isBridgeOf(city.buildings[at], kind); at = step(at, direction))
            removeBridgePiece(kind, at);
        return at;
    };
    // This walk starts past the tapped tile and the next one on it, so the tapped tile is removed
    // once. Each returns the first tile that is no bridge of this kind, and both finish before
    // either landing is redrawn.
    const TilePos highLanding = removeOnwards(step(tapped, rising(axis)), rising(axis));
    const TilePos lowLanding = removeOnwards(tapped, falling(axis));
    tidyLanding(kind, highLanding);
    tidyLanding(kind, lowLanding);
}

void NetworkEditor::removeBridgePiece(NetworkKind kind, TilePos at) {
    cache.addMoveToCache(at, false);
    if (kind != NetworkKind::monorail)
        city.observer().bridgeDestroyed(at);
    Tile& tile = city.buildings[at];
    clearNetwork(tile, kind);
    // A monorail's bridge piece may be the road's it rides on.
    if (kind != NetworkKind::monorail || (!tile.isRoad && !tile.isPath && !tile.isTrack))
        tile.indexBridge = bridge::none;
    show(at);
}

// A landing that served only the bridge goes with it.
void NetworkEditor::tidyLanding(NetworkKind kind, TilePos at) {
    cache.recordOnce(at);
    redrawNetwork(city, kind, at, &cache);
    if (!isLonePiece(city.buildings[at], kind))
        return;
    // For a map tile this adds no second record, but it may bring back a tree felled earlier, so
    // it comes before the removal.
    cache.addMoveToCache(at, false);
    removeLonePiece(city, kind, at);
    if (kind == NetworkKind::monorail || kind == NetworkKind::railway)
        notices.playPlaceSound();
}

void NetworkEditor::decorate(NetworkKind kind, TilePos at, int level, bool apply) {
    Tile& tile = city.buildings[at];
    if (!carries(tile, kind) || tile.indexBridge != 0 || tile.isOverpass)
        return;
    std::uint8_t& decoration = tile.*fieldsOf(kind).level;
    // Taking a level off a bare tile changes nothing and is not recorded, though the sound still
    // plays; level 0 always passes.
    if (apply || decoration > 0 || level == 0) {
        cache.addMoveToCache(at, apply);
        decoration = static_cast<std::uint8_t>(apply ? std::clamp(level, 0, maxRoadLevel) : 0);
        drawBackground(city, at);
    }
    notices.playPlaceSound();
}

void NetworkEditor::show(TilePos at) {
    drawBackground(city, at);
    notices.playPlaceSound();
}

} // namespace plotmere
