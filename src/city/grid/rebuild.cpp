#include "city/grid/rebuild.hpp"

#include "city/grid/building_kinds.hpp"
#include "city/grid/service_coverage.hpp"
#include "city/networks/navigable_water.hpp"
#include "city/networks/runways.hpp"
#include "city/networks/traffic_data.hpp"
#include "frame/core/limits.hpp"

namespace plotmere {
namespace {

bool emitsParticles(const Tile& tile) {
    return tile.isOnFire || !tile.building->emitter.empty() ||
           std::ranges::count(limits::buildingsWithEmitter, tile.buildingId()) > 0;
}

void listPorts(City& city) {
    city.validShipPorts.clear();
    city.validHeliports.clear();
    for (TilePos at : wholeMap) {
        const Tile& tile = city.buildings[at];
        if (!tile.building)
            continue;
        if (isShipPort(tile.buildingId()))
            city.validShipPorts.push_back({at, tile.building, tile.mirrorBuilding});
        else if (isHeliport(tile.buildingId()))
            city.validHeliports.push_back({at, tile.building, tile.mirrorBuilding});
    }
}

} // namespace

void markFootprint(City& city, TilePos base) {
    const BuildingSpec& row = *city.buildings[base].building;
    TileCover cover{.building = &row,
                    .base = base,
                    .isTree = isBuildingATree(row.name),
                    .isLandscape = isBuildingALandscape(row.name),
                    .isCarpark = isBuildingACarpark(row.name)};
    for (TilePos at : footprint(base, row.size).clipped()) {
        cover.isBaseTile = at == base || city.tileStats[at].isBaseTile;
        city.tileStats[at].cover() = cover;
    }
}

void rebuildBuildings(City& city) {
    city.emitterTiles.clear();
    // A footprint reaches only back, to tiles that this sweep has cleared already.
    for (TilePos at : wholeMap) {
        city.tileStats[at].cover() = {};
        const Tile& tile = city.buildings[at];
        if (!tile.building)
            continue;
        markFootprint(city, at);
        if (emitsParticles(tile))
            city.emitterTiles.push_back(at);
    }
}

void rebuildTransportation(City& city) {
    deriveTrafficData(city);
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
    rebuildBuildings(city);
    rebuildTransportation(city);
    rebuildWater(city);
    rebuildTileStats(city);
    city.hasMap = true;
}

} // namespace plotmere
