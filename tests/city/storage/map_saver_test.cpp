/*
 * Checks when the map saver writes, which moment of the map it writes and when it calls back. An
 * ordinary save is spread over 41 frames, while a forced one takes the map at once and may
 * overtake it. Holds put both off until the last release, so that an edit which may yet be undone
 * does not reach the file. The tests mark the corner tile with a height and read it back: 0.6
 * comes out as "60", an untouched tile as "25".
 */
#include "city/grid/rebuild.hpp"
#include "city/storage/map_saver.hpp"
#include "support/headless_state.hpp"
#include "support/writer_gate.hpp"

#include <gmock/gmock.h>

namespace plotmere {
namespace {

class SavingTheMap : public testing::Test, protected support::HeadlessState {
protected:
    SavingTheMap() {
        gameStats.firstLoad = false;
        gameStats.setGameTime(5000);
        rebuildDerivedData(city);
        goOnline();
        http.respond = [](const auto&) { return engine::HttpResponse{.status = 200, .body = "ok"}; };
    }

    void frames(int count) {
        for (int frame = 0; frame < count; ++frame)
            scheduler.step();
    }

    // Called straight after a save, without waiting for the writer, so it relies on loadMap to
    // take account of writes that are still under way.
    std::string savedCorner() {
        const std::optional<SavedMap> saved = saveFiles.loadMap();
        return saved ? saved->front().front() : "no file";
    }

    City city{catalogue};
    PlayerNotices notices;
    MapSaver saver{scheduler, {city, gameStats, recordKeeper, saveFiles, dataServer, run, notices, log}};
    OwnMapLink mapLink{saveFiles, saver};
    int callbacks = 0;
    const std::function<void()> callback = [this] { ++callbacks; };
};

TEST_F(SavingTheMap, AnOrdinarySaveTakesFortyOneFramesAndRefusesAnother) {
    saver.saveMap();
    frames(40);
    // Refused because a save is under way, yet its callback comes at once, so the caller is not
    // left waiting.
    saver.saveMap({.callback = callback});
    EXPECT_TRUE(gameStats.saving);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(savedCorner(), "no file");
    frames(1);
    EXPECT_FALSE(gameStats.saving);
    EXPECT_EQ(savedCorner(), "25");
    EXPECT_TRUE(http.requests.empty());
}

TEST_F(SavingTheMap, AnOlderSaveNeverOverwritesANewerOne) {
    // Ten frames leave the ordinary save in the middle, and 42 put the forced one just after its
    // last frame. The 50 frames that follow give the older save time to write, if it still could.
    for (int head : {10, 42}) {
        city.buildings[{1, 1}].noise = 0.3;
        saver.saveMap();
        frames(head);
        city.buildings[{1, 1}].noise = 0.6;
        saver.saveMap({.upload = true, .force = true});
        frames(50);
        EXPECT_EQ(savedCorner(), "60");
    }
}

TEST_F(SavingTheMap, HeldSavesNeverSeeAnUnconfirmedEdit) {
    saver.saveMap();
    // The hold comes after the ordinary save has begun, and has to stop that one as well.
    saver.hold();
    city.buildings[{1, 1}].noise = 0.6;
    saver.saveMap({.upload = true, .force = true, .callback = callback});
    frames(50);
    EXPECT_EQ(savedCorner(), "no file");
    EXPECT_EQ(callbacks, 0);

    // The edit is taken back before the release, so the waiting save must write the map as it is
    // then, 30, and not as it was when the save was asked for.
    city.buildings[{1, 1}].noise = 0.3;
    saver.release();
    EXPECT_EQ(savedCorner(), "30");
    EXPECT_EQ(callbacks, 1);
}

TEST_F(SavingTheMap, HoldsNestAndTheSavesGoOnAtTheLastRelease) {
    {
        // Two holds are open at once. The tool's release leaves this one in force, and it ends
        // with the block.
        const SavesHeld placing(saver);
        saver.hold(); // a tool's own, let go of before the placing is done
        city.buildings[{1, 1}].noise = 0.6;
        saver.release();
        saver.saveMap({.upload = true, .force = true});
        frames(50);
        EXPECT_EQ(savedCorner(), "no file");
        city.buildings[{1, 1}].noise = 0.3;
    }
    EXPECT_EQ(savedCorner(), "30");

    // A release too many is no credit against the next hold.
    saver.release();
    saver.hold();
    city.buildings[{1, 1}].noise = 0.5;
    saver.saveMap({.upload = true, .force = true});
    EXPECT_EQ(savedCorner(), "30");
    saver.release();
    EXPECT_EQ(savedCorner(), "50");
}

TEST_F(SavingTheMap, AForcedSaveLeavesTheWritingToTheDiskButTheClosingOneWaitsForIt) {
    std::optional<std::string> fileAtCallback;
    support::WriterGate gate(fileWriter);
    saver.saveMap({.upload = true, .force = true});
    EXPECT_FALSE(files.exists(engine::Folder::documents, "data"));
    {
        // A save with a callback waits for the writer, which the gate still blocks, so another
        // thread has to open it meanwhile or the test would hang.
        const std::jthread opener = gate.openSoon();
        saver.saveMap({.upload = true, .force = true, .callback = [&] {
                           fileAtCallback = files.read(engine::Folder::documents, "data");
                       }});
    }
    EXPECT_TRUE(fileAtCallback);
    // Still equal to the file afterwards, so the callback saw the finished file and not a part of
    // it.
    EXPECT_EQ(fileAtCallback, files.read(engine::Folder::documents, "data"));
}

TEST_F(SavingTheMap, AForcedSaveTakesTheMapAsItIsWhenAskedFor) {
    for (const bool online : {false, true}) {
        if (online) {
            goOnline();
        } else {
            settings.dataServerBaseUrl.clear();
            connection.test();
        }
        city.buildings[{1, 1}].noise = 0.6;
        {
            // The gate holds the writer back until the tile has been changed again, so a writer
            // that looked at the live map would find 30 instead of 60.
            const support::WriterGate gate(fileWriter);
            saver.saveMap({.upload = true, .force = true});
            city.buildings[{1, 1}].noise = 0.3;
        }
        EXPECT_EQ(savedCorner(), "60") << (online ? "online" : "offline");
        EXPECT_EQ(http.requests.size(), online ? 1U : 0U);
    }
}

TEST_F(SavingTheMap, AnOrdinarySaveCutShortUploadsTheRecordOfItsStartWithItsMap) {
    gameStats.level = GameStats::establishedLevel;
    gameStats.residential = 1;
    gameStats.cityName = "Oldname";
    saver.saveMap({.upload = true});
    frames(10);
    // A record saved meanwhile goes to the files with the map of its own moment.
    gameStats.cityName = "Newname";
    recordKeeper.saveData();
    saveFiles.finishWrites();
    scheduler.run(1s);
    ASSERT_EQ(http.requests.size(), 1U);
    // The upload must carry the record taken when the ordinary save began, although a newer one
    // with another name has been written since.
    EXPECT_THAT(*http.requests.front().body, testing::HasSubstr("Oldname"));
}

TEST_F(SavingTheMap, NothingIsWrittenOfAVisitTheIntroductionOrAMapThatHasGone) {
    gameStats.myMap = false;
    saver.saveMap({.callback = callback});
    // On a visit the request is dropped together with its callback. During the introduction
    // nothing is written either, but the callback comes.
    EXPECT_EQ(callbacks, 0);

    gameStats.myMap = gameStats.firstLoad = true;
    saver.saveMap({.callback = callback});
    EXPECT_EQ(callbacks, 1);

    gameStats.firstLoad = false;
    saver.saveMap({.upload = true});
    frames(10);
    // Here the map goes in the middle of a save, which has to end by itself; further down it has
    // gone before a forced save is asked for.
    city.removeMap();
    rebuildDerivedData(city);
    frames(50);
    EXPECT_FALSE(gameStats.saving);

    city.removeMap();
    saver.saveMap({.upload = true, .force = true});
    EXPECT_EQ(savedCorner(), "no file");
    EXPECT_TRUE(http.requests.empty());
}

TEST_F(SavingTheMap, UploadsAreAMinuteApartUnlessForced) {
    saver.saveMap({.upload = true, .callback = callback});
    // The callback of this upload comes twice: once by the time saveMap returns, and again when
    // the server has replied.
    EXPECT_EQ(callbacks, 1);
    saver.saveMap();
    frames(2);
    EXPECT_EQ(callbacks, 2);
    EXPECT_TRUE(gameStats.saving) << "the reply is not the later save's";

    // Just short of the minute, so the next save goes to the file only and the count of requests
    // stays at 1.
    gameStats.gameTime += 59;
    saver.saveMap({.upload = true, .callback = callback});
    EXPECT_EQ(http.requests.size(), 1U);
    EXPECT_THAT(printed, testing::Contains("local save as last online save was 59s ago"));
    saver.saveMap({.upload = true, .force = true});
    EXPECT_EQ(http.requests.size(), 2U);
}

} // namespace
} // namespace plotmere
