/*
 * Spreads the coverage of police, fire, health and education over the map, and counts the services
 * that reach one building. Both start from isWorkingService and serviceReach, and a table of
 * member pointers lets one loop serve all four kinds. The derivation collects the stations, stamps
 * a fading share around each, and finally levels the result over large footprints. It reads the
 * traffic fields through the access test, so those must be up to date.
 */
#include "city/grid/service_coverage.hpp"

#include "city/grid/building_kinds.hpp"
#include "city/grid/surroundings.hpp"

#include <cstdlib>

namespace plotmere {
namespace {

struct Service {
    CityService kind;
    double TileCoverage::*coverage;
    int ServiceCounts::*count;
};

constexpr auto services = std::to_array<Service>({
    {CityService::police, &TileCoverage::police, &ServiceCounts::police},
    {CityService::fire, &TileCoverage::fire, &ServiceCounts::fire},
    {CityService::health, &TileCoverage::health, &ServiceCounts::health},
    {CityService::education, &TileCoverage::education, &ServiceCounts::education},
});

bool provides(const BuildingSpec& row, CityService kind) {
    // An emergency service stands in for police, fire and health, but not for education.
    return row.cityService == kind ||
           (row.cityService == CityService::emergency && kind != CityService::education);
}

bool isWorkingService(const City& city, TilePos base) {
    const BuildingSpec* row = city.buildings[base].building;
    // The row is null on an empty tile, so it is followed only after isCityService has said yes.
    return isCityService(row) && (!row->needsRoad || serviceAccessTest(city, base, row->size));
}

int walkingDistance(TilePos a, TilePos b) {
    return std::abs(a.x - b.x) + std::abs(a.y - b.y);
}

void stamp(Grid<TileStats>& tileStats, TilePos base, int reach, double TileCoverage::*field) {
    // The share by walking distance; it runs out at the corners of the square.
    std::vector<double> shares(2 * reach + 1);
    // With reach 2 the shares for distances 1 to 3 are 3/4, 2/4 and 1/4. Distance 4, the corner,
    // keeps 0 and is the last index.
    for (int distance = 1; distance < 2 * reach; ++distance)
        shares[distance] = static_cast<double>(2 * reach - distance) / (2 * reach);
    for (TilePos at : tilesAround(base, reach))
        tileStats[at].*field += shares[walkingDistance(at, base)];
    // Set rather than added, because shares[0] is 0.
    tileStats[base].*field = 1;
}

// A building counts as covered when any of its tiles is.
void levelOverFootprint(Grid<TileStats>& tileStats, TileArea area) {
    // Each kind finds its best tile by itself, so police and fire may come from different ends of
    // the building.
    TileCoverage best;
    for (TilePos at : area)
        for (const Service& service : services)
            best.*service.coverage = std::max(best.*service.coverage, tileStats[at].*service.coverage);
    for (TilePos at : area)
        tileStats[at].coverage() = best;
}

bool reaches(TilePos service, int reach, TileArea area) {
    const TilePos nearest{std::clamp(service.x, area.low.x, area.high.x),
                          std::clamp(service.y, area.low.y, area.high.y)};
    // The second test leaves out the corners, where stamp gives nothing: at reach 2 a tile two
    // steps off on both axes is not reached, one at two and one is.
    return tilesAround(service, reach).contains(nearest) && walkingDistance(service, nearest) < 2 * reach;
}

} // namespace

int serviceReach(const Tile& service) {
    // Every second upgrade adds a tile: radius 8 at upgrade 5 reaches 10.
    return std::max(0, static_cast<int>(service.building->radius) + service.upgrade / 2);
}

void deriveServiceCoverage(City& city) {
    std::vector<TilePos> stations;
    std::vector<TileArea> largeBuildings;
    for (TilePos at : wholeMap) {
        city.tileStats[at].coverage() = {};
        if (isWorkingService(city, at))
            stations.push_back(at);
        if (const int size = city.buildings[at].size(); size > 1)
            largeBuildings.push_back(footprint(at, size).clipped());
    }
    // Stamping waits for the end of the sweep, which would otherwise clear shares laid on tiles
    // still ahead. Levelling in turn waits for all the stamps, or later ones would make a
    // footprint uneven again.
    for (TilePos at : stations) {
        const Tile& station = city.buildings[at];
        for (const Service& service : services)
            if (provides(*station.building, service.kind))
                stamp(city.tileStats, at, serviceReach(station), service.coverage);
    }
    for (TileArea area : largeBuildings)
        levelOverFootprint(city.tileStats, area);
}

ServiceCounts getCountOfCityServicesForBuilding(const City& city, TilePos base, int size) {
    // Bounds the search, so it must not be less than the longest serviceReach in use.
    constexpr int longestReach = 25;
    const TileArea area = footprint(base, size);
    ServiceCounts counts;
    for (TilePos at : area.grown(longestReach).clipped()) {
        const Tile& station = city.buildings[at];
        if (!isWorkingService(city, at) || !reaches(at, serviceReach(station), area))
            continue;
        // Adds 0 or 1 for each kind, so one emergency service raises three counts.
        for (const Service& service : services)
            counts.*service.count += provides(*station.building, service.kind);
    }
    return counts;
}

} // namespace plotmere
