#include "scene/editing/rules/ground_edits.hpp"

#include "city/grid/surroundings.hpp"
#include "city/networks/redraw.hpp"
#include "city/networks/traffic_data.hpp"
#include "city/terrain/heights.hpp"

namespace plotmere {
namespace {

constexpr std::array decoratedNetworks{NetworkKind::road, NetworkKind::path};

bool isClearOfNetworks(const Tile& tile) {
    return !tile.hasGroundNetwork() && !tile.isOverpass;
}

void smoothHeight(City& city, TilePos at) {
    city.buildings[at].noise = cutToHundredths(smoothNoise(city.buildings, at));
}

void paint(City& city, EditCache& cache, TilePos at, int groundType) {
    cache.addMoveToCache(at, true);
    Tile& tile = city.buildings[at];
    tile.groundType_Cache = tile.groundType;
    tile.groundType = static_cast<std::uint8_t>(groundType);
    drawBackground(city, at);
}

int levelOf(const Tile& tile, NetworkKind network) {
    return tile.*fieldsOf(network).level;
}

bool joins(const Tile& tile, NetworkKind network, Direction side) {
    const Piece piece = network == NetworkKind::road ? tile.indexRoad : indexPathNew(tile);
    return (sidesOfRoadPiece(piece) & sideBit(side)) != 0;
}

} // namespace

std::optional<bool> toggleWater(City& city, NetworkEditor& editor, TilePos tile) {
    if (!isClearOfNetworks(city.buildings[tile]) || isTileOccupied(city, tile))
        return std::nullopt;
    const bool isWater = editor.addWater(tile);
    smoothHeight(city, tile);
    redrawWater(city, tile);
    return isWater;
}

void setWater(City& city, NetworkEditor& editor, const Block& block, bool addingWater) {
    for (TilePos at : block.area) {
        const Tile& tile = city.buildings[at];
        const bool isTaken = addingWater ? isTileABuilding(city, at) : isTileOccupied(city, at);
        if (at == block.anchor || tile.isWater == addingWater || isTaken || !isClearOfNetworks(tile))
            continue;
        editor.addWater(at, NetworkEditor::Draw::later);
        smoothHeight(city, at);
    }
    // A shore depends on all eight neighbours, so nothing is drawn until all are set.
    for (TilePos at : block.area.grown(1).clipped())
        drawBackground(city, at);
}

void toggleTexture(City& city, EditCache& cache, TilePos at, int groundType) {
    Tile& tile = city.buildings[at];
    if (tile.groundType != groundType) {
        paint(city, cache, at, groundType);
    } else if (groundType != 0 || tile.groundType_Cache) {
        cache.addMoveToCache(at, false);
        tile.groundType = tile.groundType_Cache.value_or(0);
        tile.groundType_Cache.reset();
        drawBackground(city, at);
    }
}

void paintTexture(City& city, EditCache& cache, const Block& block, int groundType) {
    for (TilePos at : block.area)
        if (at != block.anchor && city.buildings[at].groundType != groundType)
            paint(city, cache, at, groundType);
}

std::optional<std::string_view> UpgradeBrush::refusal(TilePos at) const {
    const Tile& tile = city.buildings[at];
    if (tile.indexBridge != 0)
        return "can't upgrade a bridge";
    if (tile.isOverpass)
        return "can't upgrade an overpass";
    if (isTunnelExit(tile))
        return "can't upgrade a tunnel";
    return std::nullopt;
}

bool UpgradeBrush::applyTo(TilePos tile) const {
    bool found = false;
    for (NetworkKind network : decoratedNetworks) {
        if (worksOn(network, tile)) {
            upgrade(network, tile);
            found = true;
        }
    }
    return found;
}

bool UpgradeBrush::applyTo(const Block& block) const {
    bool found = false;
    for (TilePos at : block.area)
        found |= at != block.anchor && applyTo(at);
    return found;
}

void UpgradeBrush::toggleRunsFrom(TilePos start) const {
    for (NetworkKind network : decoratedNetworks) {
        if (!worksOn(network, start))
            continue;
        const bool apply = kind == 0 || levelOf(city.buildings[start], network) != kind;
        upgrade(network, start, apply);
        for (Direction heading : directions) {
            TilePos at = start;
            while (joins(city.buildings[at], network, heading) && worksOn(network, step(at, heading))) {
                at = step(at, heading);
                upgrade(network, at, apply);
            }
        }
    }
}

void UpgradeBrush::applyToAll(bool replacesOtherKinds) const {
    for (TilePos at : wholeMap) {
        for (NetworkKind network : decoratedNetworks) {
            const int level = levelOf(city.buildings[at], network);
            if (level != kind && (kind == 0 || level == 0 || replacesOtherKinds) && worksOn(network, at))
                upgrade(network, at);
        }
    }
}

bool UpgradeBrush::worksOn(NetworkKind network, TilePos tile) const {
    return (network == NetworkKind::road ? roads : paths) && carries(city.buildings[tile], network) &&
           !refusal(tile);
}

void UpgradeBrush::upgrade(NetworkKind network, TilePos tile, std::optional<bool> apply) const {
    if (network == NetworkKind::road)
        editor.upgradeRoad(tile, kind, apply);
    else
        editor.upgradePath(tile, kind, apply);
}

} // namespace plotmere
