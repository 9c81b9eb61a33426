#pragma once

#include "frame/core/building_spec.hpp"

#include <cstdint>
#include <optional>
#include <string_view>

namespace plotmere {

/// The number of one picture of a network's set; 0 is none. The numberings are in networks/pieces.hpp.
using Piece = std::uint8_t;

inline constexpr int maxUpgrade = 10;
inline constexpr int maxRoadLevel = 25;
inline constexpr int groundTypeCount = 60;

/// The height of the border ring, and the range in which a map file holds heights.
inline constexpr double seaFloorHeight = 0.25;
inline constexpr double highestSavedHeight = 0.65;

struct TileGround {
    double noise = seaFloorHeight; ///< terrain height, 0 to 1
    std::uint8_t groundType = 0;   ///< painted texture; 0 is the landscape's own
    /// What the open texture tool painted over, so that a second tap can bring it back.
    std::optional<std::uint8_t> groundType_Cache;
    bool isWater = false;

    bool operator==(const TileGround&) const = default;
};

/// Mind the names: "railway" fields are the monorail's, "track" fields are the trains'.
/// On straights and bridges a mirror field holds the Axis.
struct TileNetworks {
    bool isRoad = false;
    bool isDirtRoad = false; ///< set together with isRoad
    bool isAvenue = false;   ///< one of two lanes side by side; derived, not saved
    bool isPath = false;
    bool isRailway = false;
    bool isTrack = false;
    bool isSubway = false;
    bool isOverpass = false;
    bool isTunnel = false;

    Piece indexRoad = 0;
    Piece indexPath = 0;
    Piece indexRailway = 0;
    Piece indexTrack = 0;
    Piece indexSubway = 0;
    Piece indexTunnel = 0;
    Piece indexOverpass = 0;
    std::int8_t indexBridge = 0; ///< shared by road, path, monorail and railway; -1 is the flat piece

    std::uint8_t mirrorRoad = 0;
    std::uint8_t mirrorPath = 0; ///< 0 to 3 on a dead end
    std::uint8_t mirrorRailway = 0;
    std::uint8_t mirrorSubway = 0;

    std::uint8_t roadLevel = 0; ///< roadside decoration, 0 to maxRoadLevel
    std::uint8_t pathLevel = 0;

    /// Road, path, monorail or railway.
    bool hasGroundNetwork() const { return isRoad || isPath || isRailway || isTrack; }

    bool operator==(const TileNetworks&) const = default;
};

/// What goes with a building when it is moved. Only the base tile of a footprint holds it.
struct TileBuilding {
    /// Every fixed value (size, type, jobs, prices, needs...) is read from the row. Null on an empty tile.
    const BuildingSpec* building = nullptr;
    int upgrade = 0; ///< 0 to maxUpgrade
    bool mirrorBuilding = false;

    bool canYield = false;
    bool isDiamondYield = false; ///< a bonus diamond is pending

    bool hasPower = false;
    bool hasWater = false;
    bool hasTrash = false;
    bool hasRoad = false;
    bool hasRailway = false;
    bool hasTrack = false;
    bool isOnWater = false;
    bool isOnRoad = false;

    bool needsRedraw = false;
    bool warningDisplayed = false; ///< a building that shows a warning earns nothing
    bool isOnFire = false;

    double timeLastYield = 0; ///< game time, in seconds
    double timeLastXP = 0;

    /// Empty without a building.
    std::string_view buildingId() const {
        return building ? std::string_view(building->name) : std::string_view();
    }
    int size() const { return building ? building->size : 1; }
    bool hasSubway() const { return building && building->hasSubway; }

    bool operator==(const TileBuilding&) const = default;
};

/// The effective figures, which the simulation writes.
struct TileFigures {
    double rt_residential = 0;
    double rt_jobs = 0;
    double rt_power = 0;
    double rt_water = 0;
    double rt_trash = 0;
    double rt_utilities = 0;
    double rt_food = 0;
    double rt_happiness = 0;
    double rt_pollution = 0;
    double rt_price = 0;
    double happinessFactor = 0;
    double pollutionFactor = 0;

    bool operator==(const TileFigures&) const = default;
};

/// One cell of the map, as plain data: undo is a copy. Each part can be copied or cleared by itself.
struct Tile : TileGround, TileNetworks, TileBuilding, TileFigures {
    TileNetworks& networks() { return *this; }
    const TileNetworks& networks() const { return *this; }
    TileBuilding& occupant() { return *this; }
    const TileBuilding& occupant() const { return *this; }
    TileFigures& figures() { return *this; }

    bool operator==(const Tile&) const = default;
};

} // namespace plotmere
