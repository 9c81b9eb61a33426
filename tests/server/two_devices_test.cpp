/*
 * Plays whole runs of the game on two devices against one server, first with the server working
 * and then with single endpoints made to fail. A device holds the files, the connection and the
 * request hook and outlives the run of the game on it, so a restart shows what was really kept.
 * Maps carry a number, the mark, which tells whose map a run has.
 */
#include "server/broken_server.hpp"
#include "server/loopback.hpp"
#include "state/visit_poll.hpp"
#include "support/city_storage.hpp"

#include <gmock/gmock.h>

namespace plotmere {
namespace {

using support::StorageRun;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

/// A device with a city in its files and on the server.
struct Mayor : loopback::Device {
    // The files are written before start(), which loads them as a returning player's, and save()
    // then brings the city to the server. Xp equals level, so ann has 10 and bob 20, and later
    // checks of whose record is further on rest on these.
    Mayor(const loopback::Server& server, const std::string& id, int level, int mark) : Device(server, id) {
        game.emplace(*this, web, catalogue);
        game->saveFiles.saveRecord(fmt::format(
            R"({{"firstLoad":0,"timePlayed":9,"residential":50,"level":{0},"xp":{0},"cityName":"{1}ville"}})",
            level, id));
        game->saveFiles.saveImmediate(StorageRun::markedMap(mark));
        game->start();
        game->save();
    }

    // emplace ends the old run before it builds the new one, so the two never share the device's
    // files. A tamper hook stays in place.
    void restart() { game.emplace(*this, web, catalogue).start(); }

    void secureCity() {
        game->accountLink.checkAndLoadASavedCity(scope, "mayor@example.org", [](bool) {});
        scheduler.run(50ms);
    }

    // The list is cleared first, so the screens checked afterwards come from the linking.
    void linkTo(const std::string& cityId) {
        game->stage.shown.clear();
        game->accountLink.syncToExistingMap(cityId);
        scheduler.run(500ms);
    }

    std::optional<StorageRun> game;
};

struct TwoDevices : testing::Test, loopback::Server {
    static constexpr int annsMap = 1, bobsMap = 2, laterMap = 3;
    Mayor ann{*this, "ann", 10, annsMap};
    Mayor bob{*this, "bob", 20, bobsMap};
};

TEST_F(TwoDevices, VisitLikeRateAndBefriend) {
    std::vector<bool> arrived;
    for (const char* host : {"nobody", "bob"}) {
        ann.game->cityLoader.getMap(ann.scope, host, [&](bool success) { arrived.push_back(success); });
        ann.scheduler.step();
        EXPECT_EQ(ann.game->gameStats.myMap, !arrived.back());
    }
    EXPECT_THAT(arrived, ElementsAre(false, true));
    EXPECT_EQ(ann.game->mark(), bobsMap);

    ann.game->dataServer.likeMap("bob");
    ann.game->dataServer.rateMap("bob", 4);
    ann.game->gameStats.addFriend("bob");
    // Saves while bob's map is loaded; ann's own map must still come back from loadOwnCity().
    ann.game->save();
    ann.game->loadOwnCity();
    EXPECT_EQ(ann.game->mark(), annsMap);

    ann.game->save();
    ann.restart();
    std::vector<CityRow> friends;
    ann.game->dataServer.getFriends(ann.scope, [&](const auto& rows) { friends = rows.value(); });
    ann.scheduler.step();
    EXPECT_THAT(friends, Contains(testing::Field(&CityRow::name, "bobville")));

    VisitPoll poll(bob.scheduler, bob.game->gameStats, bob.game->dataServer);
    poll.getMyStats();
    bob.scheduler.step();
    // The view comes from loading bob's city above, as the test reports no visit itself.
    EXPECT_EQ(bob.game->gameStats.myViews, 1);
    EXPECT_EQ(bob.game->gameStats.myLikes, 1);
    EXPECT_EQ(bob.game->gameStats.cityRating, 4);
}

TEST_F(TwoDevices, LinkByEmailAndTheOneWithLessExperienceTakesOver) {
    bob.secureCity();
    EXPECT_EQ(bob.game->stage.offered, "");
    ann.secureCity();
    EXPECT_THAT(ann.game->stage.shown.back(), HasSubstr("a level 20 city called \"bobville\""));

    ann.linkTo(ann.game->stage.offered);
    EXPECT_THAT(ann.game->stage.shown, ElementsAre("play after sync"));
    EXPECT_TRUE(ann.files.exists(engine::Folder::documents, "data.replaced-1"));
    // Offline, the restart has to find bob's id and map in ann's own files.
    ann.run.gameOnline = false;
    ann.restart();
    EXPECT_EQ(ann.run.deviceID, "bob");
    EXPECT_EQ(ann.game->mark(), bobsMap);
    EXPECT_EQ(ann.game->gameStats.email, "mayor@example.org");

    ann.connection.test();
    // At 21 the server's record is ahead of the 20 in bob's files, so his restart takes it, map
    // included.
    ann.game->gameStats.xp += 1;
    ann.game->city.buildings[{1, 1}].groundType = laterMap;
    ann.game->save();
    bob.restart();
    EXPECT_EQ(bob.game->gameStats.xp, 21);
    EXPECT_EQ(bob.game->mark(), laterMap);

    loopback::Device reinstalled(*this, "ann");
    StorageRun fresh(reinstalled, reinstalled.web, reinstalled.catalogue);
    fresh.start();
    EXPECT_EQ(reinstalled.run.deviceID, "bob");
    EXPECT_EQ(fresh.mark(), laterMap);
}

struct ABrokenServer : TwoDevices, testing::WithParamInterface<const char*> {
    // With isSaving false, customerDebug must be set, as it is when the game plays on without
    // saving.
    void expectAnnsCityIntact(bool isSaving = true) {
        EXPECT_THAT(ann.game->stage.shown, Contains("play"));
        EXPECT_EQ(ann.run.deviceID, "ann");
        EXPECT_EQ(!ann.run.customerDebug, isSaving);
        EXPECT_EQ(ann.game->mark(), annsMap);
        EXPECT_TRUE(ann.game->saveFiles.loadMap() == StorageRun::markedMap(annsMap));
        EXPECT_EQ(ann.game->saveFiles.loadRecord().value().xp(), 10);
    }

    loopback::BrokenServer broken;
};

TEST_P(ABrokenServer, LeavesTheCityIntactAtEachStepOfLoading) {
    ann.web.tamper = broken.standIn("/gettime.php", GetParam());
    ann.restart();
    expectAnnsCityIntact();
    EXPECT_NEAR(ann.game->gameStats.gameTime, ann.clock.unixTime(), 1);

    // The server's record is further on, so that loading goes on to ask for its map.
    ann.game->dataServer.upload(ann.scope, R"({"firstLoad":0,"xp":11,"level":10,"residential":50})",
                                [] { return StorageRun::markedMap(laterMap); }, {});
    ann.game->fileWriter.finish();
    ann.scheduler.step();
    ann.web.tamper = broken.standIn("/get.php", GetParam());
    ann.restart();
    expectAnnsCityIntact();

    // The record with xp 11 arrives but its map does not. The game goes on with ann's own city and
    // stops saving, so that the save() below cannot put her old map over the newer one.
    ann.web.tamper = broken.standIn("/getmap.php", GetParam());
    ann.restart();
    ann.game->save();
    expectAnnsCityIntact(false);
    EXPECT_THAT(ann.game->stage.shown, Contains("outdated"));

    ann.web.tamper = {};
    ann.restart();
    EXPECT_EQ(ann.game->mark(), laterMap) << "the older map must not have replaced the server's";
}

TEST_P(ABrokenServer, LeavesTheCityIntactAtEachStepOfLinking) {
    bob.secureCity();
    ann.web.tamper = broken.standIn("/getemail.php", GetParam());
    ann.secureCity();
    EXPECT_EQ(ann.game->stage.offered, "");

    // A failure to fetch either the record or the map must leave ann's city and id as they were.
    for (const char* endpoint : {"/get.php", "/getmap.php"}) {
        SCOPED_TRACE(endpoint);
        ann.web.tamper = broken.standIn(endpoint, GetParam());
        ann.linkTo("bob");
        EXPECT_THAT(ann.game->stage.shown, ElementsAre("play", "error"));
        expectAnnsCityIntact();
    }
    ann.web.tamper = {};
    ann.restart();
    expectAnnsCityIntact();

    ann.web.tamper = broken.standIn("/linkgames.php", GetParam());
    // Bob's city has been taken over although the link request fails; that failure does not undo
    // it.
    ann.linkTo("bob");
    EXPECT_EQ(ann.game->mark(), bobsMap);
}

// The faults become part of the test names, so they must be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(That, ABrokenServer, testing::ValuesIn(loopback::serverFaults),
                         [](const auto& fault) { return std::string(fault.param); });

} // namespace
} // namespace plotmere
