/*
 * Derives the map's secondary data from its tiles, one part per function. rebuildDerivedData runs
 * them all, and the order counts: footprints come first, since the later sweeps read them, and
 * service coverage comes last, since it also needs the traffic fields. Observers are told once the
 * data they may ask for is in place. Within a sweep, Families keeps the answers about each
 * catalogue row, so that ids are not compared again for every tile.
 */
#include "city/grid/rebuild.hpp"

#include "city/grid/building_kinds.hpp"
#include "city/grid/service_coverage.hpp"
#include "city/networks/navigable_water.hpp"
#include "city/networks/redraw.hpp"
#include "city/networks/runways.hpp"
#include "city/networks/traffic_data.hpp"
#include "frame/core/limits.hpp"

namespace plotmere {
namespace {

// What the sweeps ask of a building. The answers compare its id with lists, so they are worked out once a row
// rather than once a tile.
struct Family {
    bool isTree = false;
    bool isLandscape = false;
    bool isCarpark = false;
    bool hasEmitter = false;
    bool isShipPort = false;
    bool isHeliport = false;
};

Family familyOf(const BuildingSpec& row) {
    return {.isTree = isBuildingATree(row.name),
            .isLandscape = isBuildingALandscape(row.name),
            .isCarpark = isBuildingACarpark(row.name),
            .hasEmitter =
                !row.emitter.empty() || std::ranges::count(limits::buildingsWithEmitter, row.name) > 0,
            .isShipPort = isShipPort(row.name),
            .isHeliport = isHeliport(row.name)};
}

// The families of one sweep, by the rows' numbers in the catalogue, which count from 1.
class Families {
public:
    // One slot more than there are rows, so that the last number is still a valid place.
    explicit Families(const Catalogue& catalogue) : known(catalogue.getBuildings().size() + 1) {}

    const Family& of(const BuildingSpec& row) {
        const auto place = static_cast<std::size_t>(row.index);
        // A negative index turns into a huge place in the cast and ends up here too. The reference
        // returned is good only until the next such row overwrites other.
        if (place >= known.size()) {
            other = familyOf(row);
            return other;
        }
        auto& [rowKnown, family] = known[place];
        // The row's address is compared, not just its number, so a row from elsewhere with the
        // same number gets its own answers.
        if (rowKnown != &row) {
            rowKnown = &row;
            family = familyOf(row);
        }
        return family;
    }

private:
    std::vector<std::pair<const BuildingSpec*, Family>> known;
    Family other; ///< of a row from another catalogue
};

void markFootprint(City& city, TilePos base, const Family& family) {
    const BuildingSpec& row = *city.buildings[base].building;
    TileCover cover{.building = &row,
                    .base = base,
                    .isTree = family.isTree,
                    .isLandscape = family.isLandscape,
                    .isCarpark = family.isCarpark};
    for (TilePos at : footprint(base, row.size).clipped()) {
        // Landscape footprints may overlap. The later one takes over the cover, but a tile that is
        // already some piece's base keeps that mark, which the placement rules rely on. Stale
        // marks would survive as well, so a full rebuild clears the cover first.
        cover.isBaseTile = at == base || city.tileStats[at].isBaseTile;
        city.tileStats[at].cover() = cover;
    }
}

void listPorts(City& city) {
    city.validShipPorts.clear();
    city.validHeliports.clear();
    Families families(city.catalogue);
    for (TilePos at : wholeMap) {
        const Tile& tile = city.buildings[at];
        if (!tile.building)
            continue;
        if (const Family& family = families.of(*tile.building); family.isShipPort)
            city.validShipPorts.push_back({at, tile.building, tile.mirrorBuilding});
        else if (family.isHeliport)
            city.validHeliports.push_back({at, tile.building, tile.mirrorBuilding});
    }
}

} // namespace

// The tile must already hold its building, as the row is read from it. The list of emitter tiles
// is not touched.
void markFootprint(City& city, TilePos base) {
    markFootprint(city, base, familyOf(*city.buildings[base].building));
}

void rebuildBuildings(City& city) {
    city.emitterTiles.clear();
    Families families(city.catalogue);
    // A footprint reaches only back, to tiles that this sweep has cleared already.
    for (TilePos at : wholeMap) {
        city.tileStats[at].cover() = {};
        const Tile& tile = city.buildings[at];
        if (!tile.building)
            continue;
        const Family& family = families.of(*tile.building);
        markFootprint(city, at, family);
        // One test for both reasons, so a burning building with an emitter is listed once.
        if (tile.isOnFire || family.hasEmitter)
            city.emitterTiles.push_back(at);
    }
}

void rebuildTransportation(City& city) {
    deriveTrafficData(city);
    // The previous runways are handed in as well, and are replaced only after the new list has
    // been found.
    city.validRunways = findRunways(city.buildings, city.validRunways);
    listPorts(city);
    city.observer().transportRebuilt();
}

void rebuildWater(City& city) {
    deriveNavigableWater(city);
    city.traffic().updateBoats();
}

void rebuildTileStats(City& city) {
    deriveServiceCoverage(city);
}

void rebuildDerivedData(City& city) {
    for (TilePos at : wholeMap)
        settleTile(city.buildings, at);
    rebuildBuildings(city);
    rebuildTransportation(city);
    rebuildWater(city);
    rebuildTileStats(city);
    // Set before the call, so that an observer that looks at the city already finds a map.
    city.hasMap = true;
    city.observer().mapPlaced();
}

} // namespace plotmere
