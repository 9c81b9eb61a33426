/*
 * Walks the whole map once and gathers tile counts, covered tiles per building and a list of
 * categorised buildings for the reports to work from. The list refers to the city's own data
 * instead of copying it, so the city must outlive the survey and stay in place.
 */
#include "screens/statistics/figures/city_survey.hpp"

#include "city/grid/building_kinds.hpp"
#include "city/simulation/building_figures.hpp"

#include <cmath>

namespace plotmere::stats {

bool Site::isTree() const {
    return isBuildingATree(row.name);
}

std::optional<std::size_t> categoryOf(BuildingType type) {
    const BuildingType counted = type == BuildingType::arcology   ? BuildingType::residential
                                 : type == BuildingType::military ? BuildingType::transport
                                                                  : type;
    const auto found = std::ranges::find(categories, counted);
    if (found == categories.end())
        return std::nullopt;
    return static_cast<std::size_t>(found - categories.begin());
}

CitySurvey::CitySurvey(const City& city) {
    for (const TilePos at : wholeMap) {
        const Tile& tile = city.buildings[at];
        const TileStats& derived = city.tileStats[at];
        const bool isRoad = tile.isRoad || tile.isOverpass;
        water += tile.isWater;
        // A tile with both a road and an overpass still counts once.
        roads += isRoad;
        upgradedRoads += isRoad && tile.roadLevel > 0;
        monorail += tile.isRailway;
        railway += tile.isTrack;
        subway += tile.isSubway;
        transportation += isRoad || tile.isRailway;

        if (derived.building)
            ++coveredTiles[derived.building];
        // Buildings whose type has no category get no site, so each stored category is a valid
        // index into the report rows.
        if (tile.building)
            if (const auto category = categoryOf(tile.building->type))
                sites.push_back({*tile.building, at, tile, derived, *category});
    }
}

void Occupancy::add(const Site& site) {
    if (site.hasResidents()) {
        // The sum is floored after each addition, not once at the end: 10 + 2.6 + 2.6 goes to 12
        // and then 14, where a single floor would give 15.
        residentCapacity = std::floor(residentCapacity + residentsAt(site.row, site.tile.upgrade));
        residents = std::floor(residents + site.tile.rt_residential);
    }
    if (site.hasJobs()) {
        jobCapacity = std::floor(jobCapacity + jobsAt(site.row, site.tile.upgrade));
        jobs = std::floor(jobs + site.tile.rt_jobs);
    }
}

} // namespace plotmere::stats
