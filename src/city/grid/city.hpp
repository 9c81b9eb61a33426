#pragma once

#include "city/grid/grid.hpp"
#include "city/grid/observers.hpp"
#include "city/grid/tile.hpp"
#include "city/grid/tile_stats.hpp"
#include "city/grid/transport_sites.hpp"
#include "frame/core/catalogue.hpp"

#include <unordered_map>
#include <vector>

namespace plotmere {

/// The number of copies of each building.
class BuildingCounts {
public:
    int of(const BuildingSpec& row) const;
    void add(const BuildingSpec& row) { ++counts[&row]; }
    void clear() { counts.clear(); }

private:
    std::unordered_map<const BuildingSpec*, int> counts;
};

/// The map on show, the player's own or a visited one, and all that is derived from it. One City lasts for
/// the whole run and its grids never move, so references to them stay valid when another map is loaded.
class City {
public:
    /// Starts as bare land inside the border's water.
    explicit City(const Catalogue& catalogue);
    City(const City&) = delete;
    City& operator=(const City&) = delete;

    const Catalogue& catalogue;

    Grid<Tile> buildings;
    Grid<TileStats> tileStats;

    /// Written by rebuildBuildings: the base tiles with a particle effect or a fire.
    std::vector<TilePos> emitterTiles;

    /// Written by rebuildTransportation, in the order of a sweep.
    std::vector<Runway> validRunways;
    std::vector<Port> validShipPorts;
    std::vector<Port> validHeliports;

    /// Written by the simulation.
    BuildingCounts buildingsPlaced;

    /// False from removeMap until rebuildDerivedData completes the next map. Such a grid is never saved.
    bool hasMap = false;

    /// Empties every tile and all derived data.
    void removeMap();

    /// Rises with every removeMap. Work that spans frames compares it to learn that its map is gone.
    int mapGeneration() const { return generation; }

    /// Null leaves the city unobserved, as it starts.
    void setTileObserver(TileObserver* observer) { tileObserver = observer ? observer : &noDisplay; }
    void setTrafficObserver(TrafficObserver* observer) { trafficObserver = observer ? observer : &noTraffic; }
    TileObserver& observer() const { return *tileObserver; }
    TrafficObserver& traffic() const { return *trafficObserver; }

private:
    void floodBorder();

    int generation = 0;
    TileObserver noDisplay;
    TrafficObserver noTraffic;
    TileObserver* tileObserver = &noDisplay;
    TrafficObserver* trafficObserver = &noTraffic;
};

/// An empty tile of the border ring.
Tile borderTile();

} // namespace plotmere
