#include "bench/cities/sample_cities.hpp"
#include "city/grid/surroundings.hpp"
#include "city/map_fixture.hpp"
#include "city/terrain/new_map.hpp"

namespace plotmere {
namespace {

class ReadyMadeCities : public MapTest {
protected:
    template <class Test>
    int count(Test holds) {
        int tiles = 0;
        for (TilePos at : wholeMap)
            tiles += holds(city.buildings[at], city.tileStats[at]) ? 1 : 0;
        return tiles;
    }

    int buildingsButTrees() {
        return count([](const Tile& each, const TileStats& cover) { return each.building && !cover.isTree; });
    }

    void expectConnectedAndSupplied(TileArea area) {
        double power = 0, water = 0, trash = 0, happiness = 0;
        for (TilePos at : area) {
            const BuildingSpec* spec = city.buildings[at].building;
            if (!spec)
                continue;
            EXPECT_TRUE(!spec->needsRoad || isNextToRoad(city, at, spec->size)) << spec->name;
            power += spec->power;
            water += spec->water;
            trash += spec->trash;
            happiness += spec->happiness;
        }
        EXPECT_THAT((std::array{power, water, trash, happiness}), testing::Each(testing::Gt(0)));
    }
};

TEST_F(ReadyMadeCities, TheStartCityWorks) {
    spawnNewMap(city, gameStats, files, random, log);
    expectConnectedAndSupplied(startCityArea);
}

TEST_F(ReadyMadeCities, TheTownUsesEveryKindOfTransport) {
    bench::buildSampleCity(bench::SampleCity::town, city, gameStats);
    expectConnectedAndSupplied(wholeMap);
    EXPECT_NEAR(buildingsButTrees(), 500, 50);
    for (auto network : {&Tile::isRoad, &Tile::isPath, &Tile::isRailway, &Tile::isTrack})
        EXPECT_GT(count([&](const Tile& each, auto&) { return each.*network && each.indexBridge != 0; }), 0);
    for (auto feature :
         {&Tile::isDirtRoad, &Tile::isAvenue, &Tile::isSubway, &Tile::isOverpass, &Tile::isTunnel})
        EXPECT_GT(count([&](const Tile& each, auto&) { return each.*feature; }), 0);
    for (auto stop : {&TileStats::isPassengerStation, &TileStats::isFreightStation,
                      &TileStats::isMonorailStation, &TileStats::isBusStop, &TileStats::isToll})
        EXPECT_GT(count([&](auto&, const TileStats& each) { return each.*stop; }), 0);
    EXPECT_EQ(city.validRunways.size(), 4U);
    EXPECT_FALSE(city.validShipPorts.empty() || city.validHeliports.empty());
}

TEST_F(ReadyMadeCities, TheMetropolisHoldsTheWholeCatalogue) {
    bench::buildSampleCity(bench::SampleCity::metropolis, city, gameStats);
    expectConnectedAndSupplied(wholeMap);
    EXPECT_GT(buildingsButTrees(), 10'000);
    EXPECT_GT(count([](const Tile& each, auto&) { return each.indexRoad != 0; }), 5'000);

    std::set<std::string_view> standing;
    for (TilePos at : wholeMap)
        standing.insert(city.buildings[at].buildingId());
    for (const BuildingSpec& spec : catalogue.getBuildings())
        EXPECT_EQ(standing.contains(spec.name), spec.type != BuildingType::admin) << spec.name;
}

} // namespace
} // namespace plotmere
