#pragma once

#include "city/grid/city.hpp"

#include <array>

namespace plotmere::stats {

/// A building of the city. Its tile is read when a page is built, so the figures are those of that moment.
struct Site {
    const BuildingSpec& row;
    TilePos at;
    const Tile& tile;
    const TileCoverage& coverage;
    /// The row of the reports that counts it.
    std::size_t category;

    bool isTree() const;
    bool hasResidents() const { return row.residential > 0 && tile.rt_residential > 0; }
    bool hasJobs() const { return row.jobs > 0 && tile.rt_jobs > 0; }
};

/// In the order of the reports. Arcologies count as residential, and military buildings as transport.
inline constexpr std::array categories{
    BuildingType::residential, BuildingType::commercial, BuildingType::industrial,
    BuildingType::community,   BuildingType::sports,     BuildingType::utilities,
    BuildingType::decorations, BuildingType::transport,  BuildingType::farming,
};

/// The place in `categories`; nothing for the game's own pieces.
std::optional<std::size_t> categoryOf(BuildingType type);

/// What one pass over the map finds. Every page works from this, so that none sweeps the grid itself.
struct CitySurvey {
    explicit CitySurvey(const City& city);

    /// Column by column.
    std::vector<Site> sites;
    /// The tiles under all copies of each building.
    std::unordered_map<const BuildingSpec*, int> coveredTiles;

    // Numbers of tiles.
    int water = 0;
    int roads = 0; ///< with overpasses
    int upgradedRoads = 0;
    int monorail = 0;
    int railway = 0;
    int subway = 0;
    int transportation = 0; ///< with a road, an overpass or the monorail
};

/// Residents and jobs, each sum kept whole.
struct Occupancy {
    void add(const Site& site);

    /// What the buildings gain over their own capacity through services and ecology.
    double bonusResidents() const { return residents - residentCapacity; }
    double bonusJobs() const { return jobs - jobCapacity; }

    double residentCapacity = 0;
    double residents = 0;
    double jobCapacity = 0;
    double jobs = 0;
};

} // namespace plotmere::stats
