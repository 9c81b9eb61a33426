/*
 * Checks the text form of the map: a tile becomes a record of comma-separated fields and back, and
 * a whole map of such records is restored into the city. Sound records must survive the round trip
 * letter for letter, and damaged ones must come out as values that the game can hold. Further
 * tests compare the records made from a copy of the map with those made from the map itself, and
 * fit saved maps of other sizes onto the city's 200 by 200 tiles.
 */
#include "city/map_fixture.hpp"
#include "city/storage/restore_map.hpp"
#include "city/storage/tile_copies.hpp"
#include "city/storage/tile_record.hpp"

namespace plotmere {
namespace {

class MapFile : public MapTest {
protected:
    Tile read(std::string_view record) { return readTileRecord(record, catalogue, 1000, log); }

    // Each tile's ground type is its column, and its height its row, as far as they go. Returns the tiles
    // lost.
    int restoreSquare(int edge) {
        SavedMap saved(edge);
        // The outer index is the column, and saved indices start at 0 where tiles start at 1.
        for (int x = 1; x <= edge; ++x)
            for (int y = 1; y <= edge; ++y)
                saved[x - 1].push_back(fmt::format("{},,,,,,,{}", y, x));
        return restoreMap(city, gameStats, saved, random, log);
    }
};

TEST_F(MapFile, SoundRecordsComeBackUnchanged) {
    for (const char* record :
         {"53", "40,3,,,,,,,01,,,,7", "50,1,,,,,,,160", "40,6,,,,,,,,,11,,-1", "50,,70,c2,10,80,,59,,1,,,,1",
          "50,8,,t105,,,25,,,,,53", "50,177,,,,,,,131,,,,,,120,34,7,25,11"})
        EXPECT_EQ(writeTileRecord(read(record)), record);
    // Heights are whole hundredths in the file and fractions in the tile, so all 41 are tried:
    // 0.29 times 100 falls a hair below 29 and would become 28 if it were cut off instead of
    // rounded.
    for (int height = 25; height <= 65; ++height)
        EXPECT_EQ(writeTileRecord(read(std::to_string(height))), std::to_string(height));

    const Tile bridge = read("40,3,,,,,,,161,,,,5");
    EXPECT_TRUE(bridge.isRoad && bridge.isWater && bridge.mirrorRoad == 1 && bridge.indexRoad == 0);
}

TEST_F(MapFile, AnyOtherRecordIsMadeSound) {
    // A height of 90 is cut to 65, an unreadable one becomes 50, and an unknown building is
    // dropped while its tile stays. A building without its two long figures gets 999 for both, one
    // less than the 1000 that read passes in.
    const std::pair<const char*, const char*> cases[] = {
        {"", "25"},
        {"90", "65"},
        {"x,y,z", "50"},
        {"50,,,,,,,,161", "50"},
        {"50,8,,t105,14,,30,,,3", "50,8,,t105,10,,25,,,1"},
        {"50,189,,,,,,60,209,,999,137,44,,130,35,8,,12", "50,61"},
        {"1e999,-1,nan,,,,-5,-1,-1,,,,-2,,,1e30,,,,,,,,", "50"},
        {"50,,,c2", "50,,999,c2,,999"},
        {"50,,-5,c2,,1e300", "50,,1000000000000000,c2,,1000000000000000"},
        {"50,,,nosuch,3", "50"},
    };
    for (auto [record, sound] : cases)
        EXPECT_EQ(writeTileRecord(read(record)), sound) << record;
    // Only the unknown building is reported; the other repairs are silent.
    EXPECT_THAT(printed, testing::ElementsAre("ERROR: nosuch does not exist in the data file"));
}

// A save takes a copy of the map in the frame it is asked for, and the writer makes the records from that.
TEST_F(MapFile, ACopyOfTheMapWritesTheSameRecordsInTheSamePlaces) {
    const std::array records{"40,3,,,,,,,01,,,,7",     "50,1,,,,,,,160",
                             "40,6,,,,,,,,,11,,-1",    "50,,70,c2,10,80,,59,,1,,,,1",
                             "50,8,,t105,,,25,,,,,53", "50,177,,,,,,,131,,,,,,120,34,7,25,11"};
    for (const TilePos at : wholeMap)
        city.buildings[at] = read(records[static_cast<std::size_t>(at.x + 2 * at.y) % records.size()]);
    TileCopies copies;
    for (int copy = 1; copy <= 2; ++copy) {
        // The second goes into the memory of the first.
        city.buildings[{copy, 1}].noise = 0.6;
        EXPECT_EQ(writeTiles(*copies.copyOf(city.buildings)), writeTiles(city)) << "copy " << copy;
    }
}

TEST_F(MapFile, AnotherSizeOfMapIsCentred) {
    // Half the difference in size goes on each side. A saved edge of 100 leaves 50 tiles there, so
    // saved column 1 lands on 51. An edge of 250 loses 25 on each side, so tile 1 holds column 26.
    // For 199 the odd tile goes to the far side, and column 1 stays on 1.
    EXPECT_EQ(restoreSquare(100), 0);
    EXPECT_EQ(tile(51, 80).groundType, 1);
    EXPECT_EQ(tile(109, 80).groundType, 59);
    EXPECT_EQ(tile(109, 79).noise, 0.29);
    // These rows lie outside the saved square and are filled with new land, which has to hold some
    // water and some trees.
    const TileArea newLand{{1, 1}, {200, 50}};
    EXPECT_TRUE(newLand.any([&](TilePos at) { return city.buildings[at].isWater; }));
    EXPECT_TRUE(newLand.any([&](TilePos at) { return city.tileStats[at].isTree; }));

    EXPECT_EQ(restoreSquare(250), 250 * 250 - 200 * 200);
    EXPECT_EQ(tile(1, 1).groundType, 26);
    EXPECT_EQ(tile(1, 1).noise, 0.26);
    // Column 0 lies just off the map, where there has to be water.
    EXPECT_TRUE(tile(0, 1).isWater);

    EXPECT_EQ(restoreSquare(199), 0);
    EXPECT_EQ(tile(1, 1).groundType, 1);
    EXPECT_EQ(gameStats.citySize, 1584);
}

} // namespace
} // namespace plotmere
