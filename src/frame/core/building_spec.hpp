#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace plotmere {

enum class BuildingType : std::uint8_t {
    admin,
    residential,
    commercial,
    industrial,
    community,
    sports,
    utilities,
    transport,
    military,
    farming,
    decorations,
    arcology,
};

/// `emergency` counts as police, fire and health.
enum class CityService : std::uint8_t { none, police, fire, health, education, emergency };

/// As the catalogue spells them; these are also translation keys.
std::string_view nameOf(BuildingType type);
std::string_view nameOf(CityService service);
std::optional<BuildingType> parseBuildingType(std::string_view name);
std::optional<CityService> parseCityService(std::string_view name);

/// One row of the catalogue. Texts that a row leaves out are empty.
struct BuildingSpec {
    /// The id: letters and digits.
    std::string name;
    /// The row's place in the catalogue, from 1.
    int index = 0;
    BuildingType type = BuildingType::admin;
    /// A translation key in lower case, or the player's own name for the building.
    std::string displayName;
    std::string originalName;

    /// The picture, in points.
    double width = 0;
    double height = 0;
    /// The edge of the footprint, in tiles.
    int size = 1;
    /// Bytes of texture that the picture takes.
    double vram = 0;

    /// At most one of the three prices is set.
    double price = 0;
    double gold = 0;
    double diamonds = 0;
    int unlock = 0;
    double xp = 0;

    double residential = 0;
    double jobs = 0;
    /// The kind of jobs that an arcology offers; a translation key.
    std::string employment;
    /// Positive is produced, negative consumed.
    double power = 0;
    double water = 0;
    double trash = 0;
    double food = 0;
    /// Negative cleans the air.
    double pollution = 0;
    double happiness = 0;

    /// Collected once a contract, which lasts `timeToYield` seconds of game time.
    double yield = 0;
    double yieldGold = 0;
    double yieldDiamonds = 0;
    double timeToYield = 0;
    /// Per cent.
    int diamondChance = 0;

    CityService cityService = CityService::none;
    /// In tiles.
    double radius = 0;

    bool needsRoad = false;
    /// Stands on monorail.
    bool needsRailway = false;
    /// Stands next to railway track.
    bool needsTrack = false;
    bool nextToWater = false;
    bool onWater = false;
    bool onShore = false;
    bool onRoad = false;
    bool canPlaceOnPath = false;
    bool canPlaceOnRoadRail = false;
    bool needsPower = false;
    bool needsWater = false;
    bool needsTrash = false;

    bool hasSubway = false;
    bool isRunway = false;
    bool isTaxiway = false;

    bool isPremium = false;
    bool isSpecial = false;
    bool isSeasonal = false;
    /// Offered in the build menu.
    bool display = true;
    /// Spelt "new" in the catalogue.
    bool isNew = false;
    /// The keyword of the build menu's filters.
    std::string search;
    std::string url;

    /// The ground under the picture: "water" or a texture's name.
    std::string tile;
    std::optional<int> roadPiece;
    /// The particle effect, and its offset from the bottom centre of the picture.
    std::string emitter;
    double emitterX = 0;
    double emitterY = 0;
    bool isCountryFlag = false;
    bool isStaticPlane = false;
    /// The id whose hit mask this picture borrows.
    std::string useMask;
};

} // namespace plotmere
