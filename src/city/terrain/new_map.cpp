/*
 * Builds a city's map in passes over one shared tile grid: land and forest, then shores, then
 * derived data and statistics. A new player's map takes the same path, with the ready-made town
 * put in between forest and shores. The town has to come before the shores, because a shore tree
 * is refused on a tile that already has a building or a road. The passes draw from one random
 * generator, so their order also decides which map comes out.
 */
#include "city/terrain/new_map.hpp"

#include "city/grid/rebuild.hpp"
#include "city/storage/tile_record.hpp"
#include "city/terrain/shore.hpp"
#include "city/terrain/woodland.hpp"
#include "engine/core/files.hpp"
#include "engine/core/log.hpp"
#include "state/game_stats.hpp"
#include "state/saved_map.hpp"

namespace plotmere {
namespace {

// Every fifth diagonal stays bare, which opens the forests up.
bool growsTree(TilePos at, const Vegetation& vegetation, engine::Random& random) {
    // The diagonal test comes first, so a bare tile uses up no random draw: {2, 3} adds up to 5
    // and stays bare, while {2, 4} is left to chance.
    return (at.x + at.y) % 5 != 0 && chanceComesUp(random, vegetation.treeDensity);
}

void layTerrain(City& city, const Terrain& terrain, const Vegetation& vegetation, engine::Random& random) {
    city.removeMap();
    for (TilePos at : wholeMap) {
        Tile& tile = city.buildings[at];
        tile.noise = std::clamp(terrain[at].noise, seaFloorHeight, highestSavedHeight);
        tile.isWater = terrain[at].isWater;
        tile.groundType =
            static_cast<std::uint8_t>(std::clamp(vegetation.groundType, 0, groundTypeCount - 1));
        if (isForestHeight(tile.noise, vegetation.waterLevel) && growsTree(at, vegetation, random))
            plantForestTree(city, at, vegetation.waterLevel, random);
    }
}

void dressShores(City& city, const Vegetation& vegetation, engine::Random& random) {
    for (TilePos at : wholeMap) {
        Tile& tile = city.buildings[at];
        if (!tile.isWater)
            continue;
        // The frame comes from the live grid, so a pond turned into land earlier in this pass
        // already counts as land for a diagonal neighbour visited later.
        const std::uint8_t frame = shoreFrame(city.buildings, at);
        const std::string_view tree = shoreTreeFor(frame);
        if (frame == pondFrame)
            tile.isWater = false;
        else if (!tree.empty() && !tile.building && !tile.isRoad && growsTree(at, vegetation, random))
            tile.building = city.catalogue.getBuilding(tree);
    }
}

void placeStartCity(City& city, GameStats& gameStats, const engine::Files& files, const engine::Log& log) {
    const std::optional<SavedMap> town =
        decodeMap(files.read(engine::Folder::resources, "data/startcity.json").value_or(""));
    if (!town) {
        log.warn("the start city cannot be read");
        return;
    }
    readTiles(city, *town, startCityArea.low, gameStats.gameTime, log);
    // Constants, not a count of the decoded tiles; an edited town file leaves them as they are.
    gameStats.totalBuildingsResidential = 3;
    gameStats.totalBuildingsCommercial = 3;
    gameStats.totalBuildingsIndustrial = 2;
    gameStats.totalBuildingsUtilities = 2;
    gameStats.totalBuildingsCommunity = 1;
    gameStats.totalBuildingsDecorations = 2;
    gameStats.totalRoadsPlaced = 33;
}

void finish(City& city, GameStats& gameStats) {
    gameStats.placePadlocks();
    gameStats.happiness = 0;
    for (TilePos at : wholeMap)
        if (const BuildingSpec* row = city.buildings[at].building;
            row && row->type == BuildingType::decorations)
            gameStats.happiness += row->happiness;
    gameStats.startHappiness.reset();
    rebuildDerivedData(city);
}

} // namespace

void spawnNewMap(City& city, GameStats& gameStats, const engine::Files& files, engine::Random& random,
                 const engine::Log& log) {
    // Must be the level that generateFirstIsland floods at; with the default 0.42, tiles at 0.41
    // and 0.42 would stay bare.
    constexpr Vegetation vegetation{.waterLevel = firstWaterLevel};
    gameStats.loaded = false;
    layTerrain(city, generateFirstIsland(random), vegetation, random);
    placeStartCity(city, gameStats, files, log);
    dressShores(city, vegetation, random);
    finish(city, gameStats);
}

void makeMapFromTerrain(City& city, GameStats& gameStats, const Terrain& terrain,
                        const Vegetation& vegetation, engine::Random& random) {
    layTerrain(city, terrain, vegetation, random);
    dressShores(city, vegetation, random);
    finish(city, gameStats);
}

} // namespace plotmere
