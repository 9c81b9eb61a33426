#pragma once

#include "city/grid/tile.hpp"
#include "frame/core/map_constants.hpp"

namespace plotmere {

/// The building whose footprint covers a tile. Written by rebuildBuildings.
struct TileCover {
    const BuildingSpec* building = nullptr; ///< trees and landscape pieces too
    TilePos base{};
    bool isBaseTile = false; ///< of this building or, where landscape pieces overlap, of one below it
    bool isTree = false;
    bool isLandscape = false;
    bool isCarpark = false;

    bool isBuilding() const { return building != nullptr; }
    bool isRunway() const { return building && building->isRunway; }
    std::string_view buildingId() const {
        return building ? std::string_view(building->name) : std::string_view();
    }

    /// These two need a building: its depth key, and how far its picture rises above its footprint.
    double buildingZ() const;
    double buildingHeight() const;

    bool operator==(const TileCover&) const = default;
};

/// What vehicles and pedestrians find on a tile. Written by rebuildTransportation.
/// The piece numbers are those of the route tables; 0 is none.
struct TileTraffic {
    bool isRoad = false; ///< road, overpass, path or tunnel
    bool isValidForPerson = false;
    bool isRailway = false; ///< the monorail
    bool isSubway = false;
    bool isTrack = false;

    Piece roadTile = 0;     ///< the road piece; bridges 17 to 19 along y, 20 to 22 along x
    Piece overpassTile = 0; ///< 26 + the overpass piece
    Piece pathTile = 0;     ///< 16 + indexPath; on a road its roadTile
    Piece indexPath = 0;    ///< off bridges, the path piece in the road numbering
    Piece railwayTile = 0;
    Piece monorailTile = 0;

    bool isPassengerStation = false;
    bool isFreightStation = false;
    bool isMonorailStation = false;
    bool isToll = false;
    bool isBusStop = false;
    std::uint8_t busStopEntryPoint = 0; ///< 1 to 4 on a bus stop

    bool operator==(const TileTraffic&) const = default;
};

/// Written by rebuildTileStats: 1 on a service's own tile, falling with distance, summed over services.
struct TileCoverage {
    double police = 0;
    double fire = 0;
    double health = 0;
    double education = 0;

    bool operator==(const TileCoverage&) const = default;
};

/// Written by the simulation.
struct TilePollution {
    double pollution = 0; ///< below 0 is green
    int pollutionFromBuildingsCount = 0;
    int pollutionFromNonBuildingsCount = 0;
    int ecologyFromBuildingsCount = 0;
    int ecologyFromNonBuildingsCount = 0;
};

/// What is derived from the tiles, and only as fresh as the last rebuild of each part.
struct TileStats : TileCover, TileTraffic, TileCoverage, TilePollution {
    /// Written by rebuildWater. waterTile names the open sides in the road numbering; 0 is none.
    Piece waterTile = 0;
    bool canShipBeHere = false;

    /// The road traffic's own marks. A rebuild arms every toll and leaves the rest.
    bool tollActive = false;
    bool isBusy = false;
    int tollCooldown = 0;

    TileCover& cover() { return *this; }
    const TileCover& cover() const { return *this; }
    TileTraffic& traffic() { return *this; }
    const TileTraffic& traffic() const { return *this; }
    TileCoverage& coverage() { return *this; }
    const TileCoverage& coverage() const { return *this; }
};

} // namespace plotmere
