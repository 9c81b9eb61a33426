/*
 * Answers questions about a tile's cover and a footprint's neighbourhood. Ring tests look at the
 * footprint and all tiles around it, side tests leave out the corners. Some read the tiles
 * directly and see a change at once, others read tileStats and see it only after a rebuild.
 */
#include "city/grid/surroundings.hpp"

#include "city/networks/pieces.hpp"

namespace plotmere {
namespace {

TileArea ringWindow(TilePos base, int size) {
    // Size 2 at (5, 5) covers 4 to 5, so the window runs from 3 to 6 on both axes.
    return footprint(base, size).grown(1).clipped();
}

bool ringHolds(const City& city, TilePos base, int size, bool Tile::*flag) {
    return ringWindow(base, size).any([&](TilePos at) { return city.buildings[at].*flag; });
}

template <class Test>
bool sidesHold(const City& city, TilePos base, int size, Test holds) {
    // The sides are not clipped beforehand, so each position is checked before its tile is read.
    const auto passes = [&](TilePos at) { return map::contains(at) && holds(city.buildings[at]); };
    // Size 2 at (5, 5) starts with (5, 6), (5, 3), (6, 5) and (3, 5). A corner such as (6, 6) is
    // never reached.
    for (int i = 0; i < size; ++i)
        if (passes({base.x - i, base.y + 1}) || passes({base.x - i, base.y - size}) ||
            passes({base.x + 1, base.y - i}) || passes({base.x - size, base.y - i}))
            return true;
    return false;
}

} // namespace

bool isTileOccupied(const City& city, TilePos tile) {
    // Has to come first: it keeps the lookup below on the map.
    if (!isTileABuilding(city, tile))
        return false;
    const TileCover& cover = city.tileStats[tile];
    return !cover.isTree || cover.building->gold > 0;
}

bool isNextToRoad(const City& city, TilePos base, int size) {
    return ringWindow(base, size).any([&](TilePos at) {
        const TileStats& stats = city.tileStats[at];
        return stats.isRoad || stats.isCarpark;
    });
}

bool serviceAccessTest(const City& city, TilePos base, int size) {
    return ringWindow(base, size).any([&](TilePos at) {
        const TileStats& stats = city.tileStats[at];
        return stats.isRoad || stats.isRailway || stats.isTrack || stats.isSubway || stats.isCarpark;
    });
}

bool isNextToMonorail(const City& city, TilePos base, int size) {
    return ringHolds(city, base, size, &Tile::isRailway);
}

bool isNextToSubway(const City& city, TilePos base, int size) {
    return ringHolds(city, base, size, &Tile::isSubway);
}

bool isNextToWater(const City& city, TilePos base, int size) {
    return ringHolds(city, base, size, &Tile::isWater);
}

bool isNextToTrack(const City& city, TilePos base, int size) {
    return sidesHold(city, base, size, [](const Tile& tile) { return tile.isTrack; });
}

bool isNextToStationTrack(const City& city, TilePos base, int size) {
    return sidesHold(city, base, size, [](const Tile& tile) {
        const Piece piece = withoutTrackVariant(tile.indexTrack);
        // Relies on the T pieces and straights being numbered in one run, from teeEast to
        // straightX.
        return piece >= road::teeEast && piece <= road::straightX;
    });
}

bool isOnWater(const City& city, TilePos base, int size) {
    return footprint(base, size).clipped().all([&](TilePos at) { return city.buildings[at].isWater; });
}

bool isOnMonorail(const City& city, TilePos base, int size) {
    // One straight under the footprint is enough; the other tiles may be anything.
    return size <= 2 && footprint(base, size).clipped().any([&](TilePos at) {
        const Tile& tile = city.buildings[at];
        return tile.isRailway && tile.indexRailway == line::straight;
    });
}

} // namespace plotmere
