/*
 * Starts the game from different states of the disk and the server and checks which city plays,
 * what the player is shown and whether the city may be saved. Each source of a map has a mark of
 * its own, 0 for a newly made island, 1 for the file and 2 for the server, and game.mark tells
 * which one is playing. The later tests cover quitting while a map is on its way, maps that lose
 * tiles as they are read, and the reset to a new city. What they guard in common is that an old
 * save is not lost before its replacement is in hand.
 */
#include "support/city_storage.hpp"

#include <gmock/gmock.h>

namespace plotmere {
namespace {

using support::StorageRun;
using testing::ElementsAre;
using Shown = std::vector<std::string>;

struct Device : support::StateSurroundings {
    /// Answers with these where given, and has nothing otherwise.
    void goOnline(const char* record, const std::optional<SavedMap>& map) {
        settings.dataServerBaseUrl = "http://127.0.0.1/";
        connection.test();
        // Captures by value, because the handler outlives the arguments. The record is copied only
        // as a pointer, so it has to point to text that lasts, such as the constants below.
        http.respond = [=](const engine::HttpRequest& request) -> engine::HttpResponse {
            // Neither path contains the other, so the order of the two checks does not matter.
            // What is absent is answered with "null" under a status of 200, not with an error.
            if (record && request.url.find("/get.php") != std::string::npos)
                return {.status = 200, .body = record};
            if (map && request.url.find("/getmap.php") != std::string::npos)
                return {.status = 200, .body = encodeMap(*map)};
            return {.status = 200, .body = "null"};
        };
    }
};

// The records differ in what decides between them: furtherOn has 11 xp against the beginner's 10,
// which is enough for the server's city to take over, and veteran has a higher level and
// hasInternetSave, which makes a missing map a serious loss.
constexpr const char* beginner = R"({"firstLoad":0,"timePlayed":9,"xp":10,"level":3})";
constexpr const char* veteran = R"({"firstLoad":0,"timePlayed":9,"xp":10,"level":12,"hasInternetSave":true})";
constexpr const char* furtherOn = R"({"firstLoad":0,"timePlayed":9,"xp":11,"level":3})";
constexpr const char* anotherCity = R"({"firstLoad":0,"timePlayed":9,"xp":11,"deviceID":"other"})";
constexpr int island = 0, fileMap = 1, serverMap = 2;

/// What the player hears of the map kept at a start without a record: what plays in its place.
struct HeardKept final : SaveNotices {
    void fileKept(const KeptFile& file) override {
        EXPECT_EQ(file.keptAs, "data.replaced-1");
        heard.emplace_back(file.inPlace == KeptFile::InPlace::serversCity ? "the server's city"
                                                                          : "a new city");
    }
    Shown heard;
};

// A lost map gives way to a new city only where little is lost: a beginner at level 3 gets an
// island and may save it. The veteran gets an island that is not saved, with "no city" shown, so
// the record on the disk is not replaced by that of an empty start. The same holds when the
// server's record is further on but no map is found anywhere.
TEST(OwnCity, ComesFromTheFileTheServerOrTheSeaAndNeverOverwritesABetterOne) {
    const Shown welcome{"welcome back. preparing your city...", "play"};
    const Shown landscape{"configuring dynamic landscape...", "play"};
    const struct {
        const char* story;
        const char* record;
        bool hasFile, isOnline;
        const char* serverRecord;
        bool serverHasMap;
        int played;
        // Compared with customerDebug after the start: true here means that it must be clear.
        bool saves;
        Shown shown;
        // Has a default, so that only the rows in which a map is put aside need to give it.
        Shown told = {};
    } cases[] = {
        {"offline", beginner, true, false, nullptr, false, fileMap, true, welcome},
        {"up to date", beginner, true, true, beginner, true, fileMap, true, welcome},
        {"taken over", beginner, true, true, furtherOn, true, serverMap, true, welcome},
        {"taken over, but no map", beginner, true, true, furtherOn, false, fileMap, true, welcome},
        {"file lost", veteran, false, true, veteran, true, serverMap, true, welcome},
        {"beginner lost offline", beginner, false, false, nullptr, false, island, true, landscape},
        {"beginner lost", beginner, false, true, nullptr, false, island, true, landscape},
        {"veteran lost offline",
         veteran,
         false,
         false,
         nullptr,
         false,
         island,
         false,
         {"no city", landscape[0], "play"}},
        {"veteran lost", veteran, false, true, veteran, false, island, false, {"no city", "play"}},
        {"taken over, no map anywhere",
         beginner,
         false,
         true,
         furtherOn,
         false,
         island,
         false,
         {"no city", "play"}},
        // Without a record, a new install: the map in place is kept aside rather than played or lost, and
        // told once it is known what plays in its place.
        {"no record, offline", nullptr, true, false, nullptr, false, island, true, landscape, {"a new city"}},
        {"no record, nothing on the server",
         nullptr,
         true,
         true,
         nullptr,
         false,
         island,
         true,
         landscape,
         {"a new city"}},
        {"no record, taken over",
         nullptr,
         true,
         true,
         furtherOn,
         true,
         serverMap,
         true,
         welcome,
         {"the server's city"}},
        {"no record, taken over, but no map",
         nullptr,
         true,
         true,
         furtherOn,
         false,
         island,
         false,
         {"no city", "play"},
         {"a new city"}},
        {"another city, but no map",
         beginner,
         true,
         true,
         anotherCity,
         false,
         fileMap,
         false,
         {"outdated", welcome[0], "play"}},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.story);
        Device device;
        StorageRun game(device, device.http, device.catalogue);
        HeardKept kept;
        // Set before the start, since the notice comes while the game is starting.
        game.saveFiles.tellNoticesTo(&kept);
        if (expected.record)
            game.saveFiles.saveRecord(expected.record);
        if (expected.hasFile)
            game.saveFiles.saveImmediate(StorageRun::markedMap(fileMap));
        // The map file has to be complete before it is read below, as its bytes are compared later
        // with the copy put aside.
        game.saveFiles.finishWrites();
        const std::optional<std::string> mapFile = device.files.read(engine::Folder::documents, "data");
        if (expected.isOnline)
            device.goOnline(expected.serverRecord, expected.serverHasMap
                                                       ? std::optional(StorageRun::markedMap(serverMap))
                                                       : std::nullopt);

        game.start();
        EXPECT_EQ(game.mark(), expected.played);
        EXPECT_EQ(!device.run.customerDebug, expected.saves);
        EXPECT_EQ(game.stage.shown, expected.shown);
        EXPECT_TRUE(game.gameStats.myMap);
        EXPECT_EQ(kept.heard, expected.told);
        // The rows without a record all have a map file, and that file must still be there byte
        // for byte under its new name, whatever plays in its place.
        if (!expected.record) {
            EXPECT_TRUE(device.files.read(engine::Folder::documents, "data.replaced-1") == mapFile);
        }
    }
}

TEST(OwnCity, QuittingWhileTheServersMapIsAwaitedSavesNothing) {
    Device device;
    StorageRun game(device, device.http, device.catalogue);
    game.saveFiles.saveRecord(beginner);
    game.saveFiles.saveImmediate(StorageRun::markedMap(fileMap));
    device.goOnline(furtherOn, StorageRun::markedMap(serverMap));
    game.recordLoader.getData();
    // Set between the two requests, so that the record's reply is there after the next step while
    // the map's takes 10 seconds.
    device.http.delay = 10s;
    device.scheduler.step();

    game.loadOwnCity();
    // The server's record has been fetched but its map has not. A save now must leave the pair on
    // the disk as it was, 10 xp with the file's map, and not join the new record to the old map.
    game.save();
    EXPECT_EQ(game.saveFiles.loadRecord().value().xp(), 10);
    EXPECT_TRUE(game.saveFiles.loadMap() == StorageRun::markedMap(fileMap));
    // Once the map has arrived, it takes the place of the old one in the file too.
    device.scheduler.run(10s);
    EXPECT_TRUE(game.saveFiles.loadMap() == StorageRun::markedMap(serverMap));
}

// The catalogue here is empty, so that every building is one that this build lacks. Each start is cut short
// before its first save, whose map would have nothing more to lose.
TEST(OwnCity, AMapThatLosesTilesAsItIsReadIsKeptBeforeItIsSavedOver) {
    Device device;
    const auto documentsNamed = [&](std::string_view start) {
        std::vector<std::string> found;
        for (const std::string& name : device.files.names(engine::Folder::documents))
            if (name.starts_with(start))
                found.push_back(name);
        std::ranges::sort(found);
        return found;
    };
    // Two tiles are lost on reading: one names a building that the catalogue lacks, and the other
    // is empty. In oneLost the empty one is mended, so the two files differ and lose 2 and 1
    // tiles.
    SavedMap twoLost = StorageRun::markedMap(fileMap);
    twoLost[3][4] = "50,,70,zz999,3,80";
    twoLost[9][9] = ""; // as a cell that is not a text reads
    SavedMap oneLost = twoLost;
    oneLost[9][9] = "40";
    const std::string twoLines = "2 tiles of the map were left out as it was read; the whole map";
    const struct {
        const SavedMap& file;
        std::string line;
        const char* kept;
    } starts[] = {
        {twoLost, twoLines + R"( is kept as "data.incomplete-1")", "data.incomplete-1"},
        {twoLost, twoLines + R"( is kept already as "data.incomplete-1")", "data.incomplete-1"},
        {oneLost,
         R"(1 tile of the map was left out as it was read; the whole map is kept as "data.incomplete-2")",
         "data.incomplete-2"},
    };
    for (const auto& start : starts) {
        StorageRun game(device, device.http, device.catalogue);
        game.saveFiles.saveRecord(beginner);
        game.saveFiles.saveImmediate(start.file);
        game.saveFiles.finishWrites();
        const std::optional<std::string> file = device.files.read(engine::Folder::documents, "data");
        // Cleared so that a line from an earlier start or from the preparation cannot satisfy the
        // check below.
        device.printed.clear();
        game.start();
        EXPECT_EQ(game.mark(), fileMap);
        EXPECT_THAT(device.printed, testing::Contains(start.line));
        EXPECT_TRUE(device.files.read(engine::Folder::documents, start.kept) == file) << start.kept;
    }
    EXPECT_THAT(documentsNamed("data."), ElementsAre("data.incomplete-1", "data.incomplete-2"));

    StorageRun game(device, device.http, device.catalogue);
    game.start();
    // This save writes the map without the tiles that were left out, so the next start finds
    // nothing more to lose and makes no third copy.
    game.save();
    StorageRun next(device, device.http, device.catalogue);
    device.printed.clear();
    next.start();
    EXPECT_THAT(device.printed, testing::Not(testing::Contains(testing::HasSubstr("could not be read"))));
    EXPECT_THAT(documentsNamed("data."), ElementsAre("data.incomplete-1", "data.incomplete-2"));
}

TEST(CityReset, BuildsOnTheChosenTerrainAndKeepsTheOldSaveUntilThen) {
    Device device;
    StorageRun game(device, device.http, device.catalogue);
    game.saveFiles.saveRecord(veteran);
    game.saveFiles.saveImmediate(StorageRun::markedMap(fileMap));
    game.start();
    // Drops what the start has shown, so that only the messages of the reset are compared.
    game.stage.shown.clear();

    // A land of 4 differs from the marks of the island, the file and the server, so the mark read
    // afterwards can only come from the terrain chosen here.
    game.cityReset.resetMyMap({.terrain = generateNewMap(device.random), .mode = ResetMode::hard, .land = 4});
    device.scheduler.run(400ms);
    // The reset takes effect somewhere between 400 and 600 milliseconds after it is asked for. A
    // save before that must leave the veteran's level 12 on the disk; the one after it writes
    // level 1.
    game.save();
    EXPECT_EQ(game.saveFiles.loadRecord().value().level(), 12);

    device.scheduler.run(200ms);
    EXPECT_THAT(game.stage.shown, ElementsAre("calculating, please wait...", "play"));
    EXPECT_EQ(game.mark(), 4);
    EXPECT_EQ(game.gameStats.citySize, 1584);
    game.save();
    EXPECT_EQ(game.saveFiles.loadRecord().value().level(), 1);
}

TEST(CityReset, TurnsTheSlidersIntoVegetation) {
    EXPECT_EQ(vegetationFor({}).waterLevel, 0.42);
    // The slider at 50 lifts the level by 0.04 over the default's 0.42. Such a sum can be off in
    // its last digits, hence EXPECT_DOUBLE_EQ.
    EXPECT_DOUBLE_EQ(vegetationFor({.water = 50}).waterLevel, 0.46);
    // The density does not grow in step with the slider: 5 gives 0.1, while 250, fifty times as
    // much, gives 1.
    EXPECT_EQ(vegetationFor({.trees = 5}).treeDensity, 0.1);
    EXPECT_EQ(vegetationFor({.trees = 250}).treeDensity, 1);
}

} // namespace
} // namespace plotmere
