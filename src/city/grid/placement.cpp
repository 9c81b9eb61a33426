/*
 * Decides whether a building may stand on a base tile, and finds a place for one. canPlace checks
 * the map's edge, then builds a short-lived Site, where isAllowed starts from a plain footprint
 * test and lets the row's special needs replace the answer. Some needs are tested tile by tile;
 * gates instead compare the axis they span with that of the road, railway or path piece below.
 * getFreeTile puts its candidates to canPlace. Nothing here changes the city, and occupancy is
 * only as fresh as tileStats.
 */
#include "city/grid/placement.hpp"

#include "city/grid/building_kinds.hpp"
#include "city/grid/surroundings.hpp"
#include "city/networks/corner_trees.hpp"
#include "city/networks/pieces.hpp"

namespace plotmere {
namespace {

// The axis of the road or railway that a gate spans when it is not mirrored.
std::optional<Axis> tollOrArchAxis(std::string_view id) {
    // An id in neither list gets no axis, which spans turns into a refusal.
    if (isOneOf(id, {"p1", "p3"}))
        return Axis::alongY;
    if (isOneOf(id, {"p2", "p4"}))
        return Axis::alongX;
    return std::nullopt;
}

std::optional<Axis> gantryAxis(std::string_view id) {
    if (isOneOf(id, {"d185", "m192", "m193", "m196"}))
        return Axis::alongY;
    if (isOneOf(id, {"d184", "m194", "m195", "m197"}))
        return Axis::alongX;
    return std::nullopt;
}

std::optional<Axis> pathGateAxis(std::string_view id) {
    if (id == "d183")
        return Axis::alongY;
    if (id == "d182")
        return Axis::alongX;
    return std::nullopt;
}

// One building at one base tile whose footprint lies on the map.
class Site {
public:
    Site(const City& city, const Placement& building, TilePos base)
        : city(city),
          building(building),
          row(building.row),
          id(building.row.name),
          base(base),
          area(footprint(base, row.size)),
          baseTile(city.buildings[base]) {}

    // A building's special needs overrule the plain test of its footprint, the later ones the earlier.
    bool isAllowed() const {
        // A new building has an empty start, which equals no base, so its footprint is tested in
        // full.
        bool allowed = base == building.start || area.all([this](TilePos at) { return isFreeGround(at); });
        // This refusal is final, even at start, whereas a failed ground test can still be
        // overruled below.
        if (row.nextToWater && !isNextToWater(city, base, row.size))
            return false;
        if (row.onWater) {
            if (!isOnWater(city, base, row.size))
                return false;
            // The ground test turns water down for all but decorations, so the answer is worked
            // out afresh.
            allowed = area.all([this](TilePos at) { return isFreeWater(at); });
        }
        if (row.needsRailway)
            allowed = area.all([this](TilePos at) { return isFreeForStation(at); }) && fitsMonorail();
        if (row.onRoad)
            allowed = isBareRoad() && fitsRoadPiece();
        // suitsSurface lets such a building onto paths, but when its base tile is a path it must
        // also be a gate in line with it.
        if (row.canPlaceOnPath && baseTile.isPath)
            allowed = fitsPath();
        return allowed || (row.canPlaceOnRoadRail && fitsRoadOrRailway());
    }

private:
    // Takes in the whole old footprint, because tileStats may still show the building there.
    // Dragged from (5, 5), a building of size 2 may go to (6, 5), although both places cover x =
    // 5.
    bool isOwnTile(TilePos at) const {
        return building.start && footprint(*building.start, row.size).contains(at);
    }

    bool isBaseOccupied() const { return baseTile.building && base != building.start; }

    bool isTaken(TilePos at) const {
        // A tree is stopped by any cover, even another tree. Other buildings may replace ordinary
        // trees.
        return !isOwnTile(at) && (isBuildingATree(id) ? isTileABuilding(city, at) : isTileOccupied(city, at));
    }

    // Landscape pieces may overlap each other, as long as each has a base tile of its own.
    bool isTakenForLandscape(TilePos at) const {
        const TileCover& cover = city.tileStats[at];
        // Another landscape piece is in the way only if its own base tile is the very base asked
        // for.
        return cover.isLandscape ? cover.isBaseTile && at == base : cover.isBuilding() && !cover.isTree;
    }

    bool suitsSurface(const Tile& tile) const {
        // Monorail and track on one tile are refused here, so the corner tests below meet at most
        // one of them.
        if (tile.isRoad || tile.isOverpass || (tile.isRailway && tile.isTrack))
            return false;
        if (tile.isRailway)
            return fitsCorner(id, NetworkKind::monorail, tile.indexRailway);
        if (tile.isTrack)
            return fitsCorner(id, NetworkKind::railway, tile.indexTrack);
        if (tile.isWater && row.type != BuildingType::decorations)
            return false;
        return !tile.isPath || row.canPlaceOnPath || fitsCorner(id, NetworkKind::path, tile.indexPath);
    }

    bool isFreeGround(TilePos at) const {
        return suitsSurface(city.buildings[at]) &&
               !(isBuildingALandscape(id) ? isTakenForLandscape(at) : isTaken(at));
    }

    bool isFreeWater(TilePos at) const {
        const Tile& tile = city.buildings[at];
        // Water itself is not asked for, as isOnWater has already tested the footprint.
        return !tile.hasGroundNetwork() && !tile.isOverpass && !isTaken(at);
    }

    bool isFreeForStation(TilePos at) const {
        const Tile& tile = city.buildings[at];
        // Monorail is not refused here, because fitsMonorail judges its piece and direction.
        return !tile.isWater && !tile.isRoad && !tile.isOverpass && !tile.isPath && !tile.isTrack &&
               !isTaken(at);
    }

    Axis turned(Axis unmirrored) const { return building.mirrored ? across(unmirrored) : unmirrored; }

    // A station needs no monorail under it yet, but what is there must run the way of its platform.
    bool fitsMonorail() const {
        const Axis platform = turned(Axis::alongY);
        const auto fits = [&](TilePos at) {
            const Tile& tile = city.buildings[at];
            const Axis runs = isOneOf<int>(tile.mirrorRailway, {0, 3}) ? Axis::alongY : Axis::alongX;
            return !tile.isRailway ||
                   (isOneOf(tile.indexRailway, {line::straight, line::deadEnd}) && runs == platform);
        };
        const auto laneFits = [&](TilePos at) { return fits(at) && fits(step(at, falling(platform))); };
        // A lane is two tiles in a row along the platform. For m4 either of two neighbouring lanes
        // will do, for m2 the base tile alone counts, and other stations pass.
        if (id == "m4")
            return laneFits(base) || laneFits(step(base, falling(across(platform))));
        return id != "m2" || fits(base);
    }

    bool isBareRoad() const {
        return baseTile.isRoad && !isBaseOccupied() && !baseTile.isRailway && !baseTile.isOverpass &&
               !baseTile.isTrack;
    }

    bool isBareRailway() const {
        return baseTile.isTrack && baseTile.indexBridge == 0 && !isBaseOccupied() && !baseTile.isRoad &&
               !baseTile.isRailway && !baseTile.isOverpass;
    }

    // On a straight or a dead end that runs through the gate.
    bool spans(std::optional<Axis> gate, Piece piece) const {
        // One bit for each side that the piece joins. A bend or a T leaves a bit outside the
        // gate's axis and is refused; a dead end has a single bit and may pass.
        const Sides joined = sidesOfRoadPiece(piece);
        return gate && joined != 0 && (joined & ~bothSides(turned(*gate))) == 0;
    }

    bool fitsRoadPiece() const {
        using namespace road;
        const Piece piece = baseTile.indexRoad;
        // p5 and p6 also stand on one T piece for each facing, which spans would refuse.
        if (id == "p5")
            return building.mirrored ? isOneOf(piece, {teeSouth, straightX})
                                     : isOneOf(piece, {teeEast, straightY});
        if (id == "p6")
            return building.mirrored ? isOneOf(piece, {teeSouth, straightY})
                                     : isOneOf(piece, {teeNorth, straightX});
        return spans(tollOrArchAxis(id), piece);
    }

    bool fitsPath() const {
        const Tile& tile = baseTile;
        const std::optional<Axis> gate = pathGateAxis(id);
        // Even the flat bridge piece, -1, is refused. On a straight mirrorPath holds the axis, so
        // one comparison settles the direction.
        return gate && !isBaseOccupied() && tile.indexPath == line::straight && tile.indexBridge == 0 &&
               !tile.isRoad && !tile.isRailway && !tile.isOverpass && !tile.isTrack &&
               tile.mirrorPath == mirrorFor(turned(*gate));
    }

    bool fitsRoadOrRailway() const {
        return (isBareRoad() && spans(gantryAxis(id), baseTile.indexRoad)) ||
               (isBareRailway() && spans(gantryAxis(id), baseTile.indexTrack));
    }

    const City& city;
    const Placement& building;
    // Members are initialised in the order of declaration: area reads row.size, so row has to stay
    // above it.
    const BuildingSpec& row;
    std::string_view id;
    TilePos base;
    TileArea area;
    const Tile& baseTile;
};

} // namespace

bool canPlace(const City& city, const Placement& building, TilePos base) {
    // Must come before Site, whose constructor reads the base tile. Two opposite corners are
    // enough: size 3 at (5, 5) covers 3 to 5 on both axes, so (3, 3) is the other one.
    return map::contains(base) && map::contains(footprint(base, building.row.size).low) &&
           Site(city, building, base).isAllowed();
}

std::optional<TilePos> getFreeTile(const City& city, const Placement& building, TilePos near) {
    const auto isFree = [&](TilePos base) { return canPlace(city, building, base); };
    // A step of the full size puts the candidate beside an equal footprint at near, without
    // overlap. The first of the four that fits wins.
    for (Direction direction : {Direction::east, Direction::west, Direction::south, Direction::north})
        if (const TilePos beside = step(near, direction, building.row.size); isFree(beside))
            return beside;
    return findAround(near, isFree);
}

} // namespace plotmere
