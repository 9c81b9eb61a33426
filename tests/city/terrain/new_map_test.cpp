/*
 * Generates whole maps from fixed seeds and checks them by measurement: shares of water, a
 * sailable route, and counts of trees, roads and buildings. The landscape tests look at the bare
 * Terrain that generateNewMap returns. The fixture tests go further, through makeMapFromTerrain or
 * spawnNewMap, which fill the city and gameStats, and then read the tiles back. Coordinates run
 * from 1 to 200 both ways, so the thresholds can be worked out as shares of 40,000 tiles.
 */
#include "city/map_fixture.hpp"
#include "city/storage/tile_record.hpp"
#include "city/terrain/new_map.hpp"
#include "city/terrain/shore.hpp"

namespace plotmere {
namespace {

// Counts in doubles so that the division gives a fraction. An empty area would give 0/0, a NaN,
// which fails every comparison made with it here.
double waterShare(const Terrain& terrain, TileArea area = wholeMap) {
    double water = 0, tiles = 0;
    for (TilePos at : area) {
        water += terrain[at].isWater;
        ++tiles;
    }
    return water / tiles;
}

// Through water only, and off the outermost tiles, which are nearly always wet.
bool isSailable(const Terrain& terrain, TileArea from, TileArea to) {
    // A depth-first flood fill. A tile may be pushed by several neighbours, but the exchange on
    // seen lets it be expanded once, which is what ends the loop.
    Grid<std::uint8_t> seen;
    std::vector<TilePos> open;
    for (TilePos at : from)
        open.push_back(at);
    while (!open.empty()) {
        const TilePos at = open.back();
        open.pop_back();
        // Steps are taken from inland tiles alone, so the search gets no further than the
        // outermost ring and is dropped there. As this comes before the test of the goal, a tile
        // of the target area counts only if it is inland water.
        if (!isInland(at) || !terrain[at].isWater || std::exchange(seen[at], true))
            continue;
        if (to.contains(at))
            return true;
        for (Direction side : directions)
            open.push_back(step(at, side));
    }
    return false;
}

TEST(Landscapes, EachKindHasItsShapeWhateverTheSeed) {
    using enum Landscape;
    for (int seed = 1; seed <= 3; ++seed) {
        std::map<Landscape, Terrain> made;
        for (int kind = 1; kind <= landscapeCount; ++kind) {
            SCOPED_TRACE(fmt::format("{}, seed {}", nameOf(Landscape{kind}), seed));
            // Each kind starts from the same random state, so the comparisons below set kind
            // against kind, not one run of luck against another.
            engine::Random random(seed);
            const Terrain& terrain = made[Landscape{kind}] = generateNewMap(random, {}, Landscape{kind});
            EXPECT_LT(waterShare(terrain), 0.85) << "room to build";
            EXPECT_TRUE(wholeMap.all([&](TilePos at) {
                const TerrainCell& cell = terrain[at];
                // Noise is held in hundredths, and the water line lies between two of them: 0.41
                // is water, 0.42 is land. The frame index must tell the same story as isWater.
                return cell.noise >= 0 && cell.noise <= 0.75 &&
                       cell.noise == std::round(cell.noise * 100) / 100 &&
                       cell.isWater == (cell.noise <= 0.41) && cell.isWater == (cell.index != landFrame);
            }));
        }
        SCOPED_TRACE(seed);
        // The margin of 0.02 is 800 tiles. It adds up along a chain: normal, island, islands and
        // islandsWithRivers are three steps, so the last is wetter than the first by more than
        // 0.06.
        for (auto [drier, wetter] : {std::pair{normal, normalWithRivers},
                                     {normal, largeRiver},
                                     {normal, island},
                                     {island, islandWithRivers},
                                     {island, islands},
                                     {islands, islandsWithRivers}})
            EXPECT_GT(waterShare(made[wetter]), waterShare(made[drier]) + 0.02) << nameOf(wetter);
        EXPECT_TRUE(isSailable(made[largeRiver], {{2, 195}, {6, 199}}, {{185, 2}, {199, 15}}));
        EXPECT_GT(waterShare(made[coast], {{195, 1}, {200, 200}}), 0.9);
        EXPECT_GT(waterShare(made[island], {{1, 1}, {200, 8}}), 0.85);
    }
}

TEST(Landscapes, TheWaterSettingRaisesTheSea) {
    // Two generators with one seed, since sharing one would let the first map's draws change the
    // second.
    engine::Random dry(1), wet(1);
    EXPECT_GT(waterShare(generateNewMap(wet, 100)), waterShare(generateNewMap(dry, 0)) + 0.2);
}

using NewMap = MapTest;

TEST_F(NewMap, ForestsFollowTheShoreAndPondsAreFilledIn) {
    Terrain terrain;
    // 0.43 lies just above the water level of 0.42 given below and 0.6 far above it, so the
    // western columns count as shore although no water is near. The single wet tile at (150, 50)
    // is the pond.
    for (TilePos at : wholeMap)
        terrain[at] = {.noise = at.x < 100 ? 0.43 : 0.6};
    terrain[{150, 50}] = {.noise = 0.3, .isWater = true};
    makeMapFromTerrain(city, gameStats, terrain, {.waterLevel = 0.42, .treeDensity = 1, .groundType = 7},
                       random);

    EXPECT_FALSE(tile(150, 50).isWater);
    int trees = 0;
    for (TilePos at : wholeMap)
        trees += city.tileStats[at].isTree;
    // Columns 1 to 99 by 200 rows, less every fifth diagonal, make 15,840 trees; the tolerance
    // leaves room for chance.
    EXPECT_NEAR(trees, 99 * 200 * 0.8, 300);
    EXPECT_TRUE(wholeMap.all([&](TilePos at) {
        const Tile& each = city.buildings[at];
        // Tiles whose coordinates add up to a multiple of 5 stay bare: (10, 15) has no tree, (10,
        // 16) may have one.
        return each.groundType == 7 && (!each.building || (at.x < 100 && (at.x + at.y) % 5 != 0));
    }));
    EXPECT_GT(gameStats.happiness, 0);
    EXPECT_EQ(gameStats.startHappiness, std::nullopt);
    EXPECT_EQ(gameStats.totalRoadsPlaced, 0);
}

TEST_F(NewMap, TheStartCityMatchesTheCountersThatItSets) {
    spawnNewMap(city, gameStats, files, random, log);
    std::map<BuildingType, double> built;
    double roads = 0;
    for (TilePos at : wholeMap) {
        roads += city.buildings[at].isRoad;
        // A tree is a building on its tile too, but belongs to none of the counters compared
        // below.
        if (city.buildings[at].building && !city.tileStats[at].isTree)
            ++built[city.buildings[at].building->type];
    }
    using enum BuildingType;
    // The map built has a key only for a type that was found, so equality also demands at least
    // one tile of each listed type and none of any other.
    EXPECT_EQ(built, (std::map<BuildingType, double>{{residential, gameStats.totalBuildingsResidential},
                                                     {commercial, gameStats.totalBuildingsCommercial},
                                                     {industrial, gameStats.totalBuildingsIndustrial},
                                                     {community, gameStats.totalBuildingsCommunity},
                                                     {utilities, gameStats.totalBuildingsUtilities},
                                                     {decorations, gameStats.totalBuildingsDecorations}}));
    EXPECT_EQ(roads, gameStats.totalRoadsPlaced);
    EXPECT_TRUE(printed.empty());
}

// The start city's own tiles come from its file whatever lies under them: with this seed the relief is low
// around the city, and the river cut floods much of the ring beside it.
TEST_F(NewMap, TheStartCityIsLaidFromItsRecordsOverWhateverTheReliefHolds) {
    engine::Random seed{10};
    spawnNewMap(city, gameStats, files, seed, log);
    int wet = 0;
    for (TilePos at : startCityArea.grown(1))
        wet += !startCityArea.contains(at) && tile(at.x, at.y).isWater;
    // Guards the premise: without water in the one-tile ring around the city, the comparison below
    // would prove little about flooded ground.
    EXPECT_GT(wet, 20);

    const SavedMap records = *decodeMap(*files.read(engine::Folder::resources, "data/startcity.json"));
    for (TilePos at : startCityArea) {
        // A copy, so that dropping a tree for the comparison leaves the city as it was.
        Tile laid = city.buildings[at];
        if (laid.isWater)
            laid.building = nullptr; // the shore pass may still grow a tree there
        // Records are ordered by column, then row, counted from 0, so the tile at
        // startCityArea.low is the first of the first column. at() throws if the file holds too
        // few.
        const auto& column = records.at(static_cast<std::size_t>(at.x - startCityArea.low.x));
        EXPECT_EQ(writeTileRecord(laid), column.at(static_cast<std::size_t>(at.y - startCityArea.low.y)))
            << testing::PrintToString(at);
    }
}

} // namespace
} // namespace plotmere
