/*
 * Sends the game's own requests from headless players to a real server on a loopback port and
 * checks what it stores and returns. The fixture starts the server before its players, who read
 * its address as they are built. A player uploads a city, then asks for it or for lists in which
 * it figures. The last test does without players and hands a socket straight to the routes.
 */
#include "server/loopback.hpp"
#include "server/routes.hpp"
#include "support/no_free_descriptors.hpp"

#include <gmock/gmock.h>

#include <fcntl.h>
#include <filesystem>

namespace plotmere {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using Rows = std::vector<CityRow>;

// The cell text has characters that mean something to form encoding, JSON or a comma-separated
// list, and one beyond ASCII, so a map that comes back equal has survived the escaping both ways.
const SavedMap someMap(20, std::vector<std::string>(20, R"(53,1,,a+b&c%20"\é)"));

// Device comes first among the bases because StateLayer is given its web and catalogue, which must
// be built by then.
struct Player : loopback::Device, support::StateLayer {
    Player(const loopback::Server& server, const std::string& id, int level = 10)
        : Device(server, id), StateLayer(*this, web, catalogue) {
        gameStats.firstLoad = false;
        gameStats.cityName = id + "ville";
        gameStats.level = level;
        gameStats.residential = 100;
    }

    // Steps frames until the answer comes, finishing the file writer's work before each, and gives
    // up after 100. A failed assertion ends just this function; the test that called it runs on.
    void upload() {
        recordKeeper.saveData();
        bool isAnswered = false;
        dataServer.upload(
            scope, recordKeeper.savedGameStats(), [] { return someMap; },
            [&isAnswered] { isAnswered = true; });
        for (int frame = 0; frame < 100 && !isAnswered; ++frame) {
            fileWriter.finish();
            scheduler.step();
        }
        ASSERT_TRUE(isAnswered);
    }

    // One step is enough, as Web has the response before send returns and delivers it in the next
    // frame. An empty optional means that the callback got no value or was not called.
    template <typename Value, typename... Arguments>
    std::optional<Value> ask(auto method, Arguments... arguments) {
        std::optional<Value> answer;
        (dataServer.*method)(scope, arguments...,
                             [&](std::optional<Value> value, auto...) { answer = value; });
        scheduler.step();
        return answer;
    }

    // Keeps the server's order. value() throws when there was no answer, so an empty list means a
    // reply without rows.
    template <typename... Arguments>
    std::vector<std::string> idsOf(auto method, Arguments... arguments) {
        const Rows rows = ask<Rows>(method, arguments...).value();
        std::vector<std::string> ids;
        for (const CityRow& row : rows)
            ids.push_back(row.deviceID);
        return ids;
    }

    int statusOf(engine::HttpRequest request) {
        int status = 0;
        web.send(scope, std::move(request),
                 [&](const engine::HttpResponse& response) { status = response.status; });
        scheduler.step();
        return status;
    }
};

struct LocalServer : testing::Test, loopback::Server {
    Player ann{*this, "ann"};
    Player bob{*this, "bob"};
};

TEST_F(LocalServer, KeepsACityWholeThroughASummaryUploadAndARestart) {
    ann.gameStats.cityName = "1+1 = 100% Zürich";
    ann.gameStats.xp = 7;
    ann.upload();
    EXPECT_EQ(ann.gameStats.hasInternetSave, true);
    ann.gameStats.xp = 8;
    // With no residents this upload leaves the stored record alone, so the server goes on holding
    // xp 7, not 8.
    ann.gameStats.residential = 0;
    ann.upload();

    // emplace destroys the running server before the same database is opened again. The new one
    // may have another port, and ann keeps the old address, so the questions go through a player
    // made afterwards.
    running.emplace(folder.path + "/plotmere.db", 0);
    Player later(*this, "later");
    later.recordKeeper.restoreGameStats(later.ask<SavedRecord>(&DataServer::downloadRecord, "ann").value());
    EXPECT_EQ(later.gameStats.cityName, ann.gameStats.cityName);
    EXPECT_EQ(later.gameStats.xp, 7);
    EXPECT_EQ(later.ask<SavedMap>(&DataServer::downloadMap, "ann"), someMap);
    EXPECT_THAT(later.idsOf(&DataServer::searchLeaderboard, "100% z"), ElementsAre("ann"));
    // In an SQL LIKE pattern an underscore stands for any one character; here it must be taken as
    // itself and find nothing.
    EXPECT_THAT(later.idsOf(&DataServer::searchLeaderboard, "_"), IsEmpty());
    EXPECT_FALSE(later.ask<SavedRecord>(&DataServer::downloadRecord, "nobody"));
    EXPECT_NEAR(later.ask<double>(&DataServer::getServerTime).value(), std::time(nullptr), 600);
}

TEST_F(LocalServer, RanksByEverySortKey) {
    // The levels 10, 300, 600 and 900 spread the cities over the limited lists: pm250 has ann
    // alone, pm500 adds bob and pm750 adds cy.
    Player cy(*this, "cy", 600);
    bob.gameStats.level = 300;
    const auto describe = [](Player& player, double residents, double jobs, double happiness, double net,
                             double ecology, double score) {
        GameStats& stats = player.gameStats;
        std::tie(stats.residential, stats.commercial, stats.happiness, stats.netWorth, stats.ecology,
                 stats.score) = std::tie(residents, jobs, happiness, net, ecology, score);
        player.dataServer.updateScore();
        player.upload();
    };
    describe(ann, 1000, 100, 30, 2, 100, 5);
    describe(bob, 500, 500, 10, 3, 300, 4);
    describe(cy, 800, 800, 20, 1, 200, 6);
    Player(*this, "top", 900).upload();
    ann.dataServer.visitMap("cy");
    ann.dataServer.likeMap("bob");
    // The schedulers of bob and cy need no step after this, as the request has reached the server
    // before the call returns.
    bob.dataServer.rateMap("cy", 3);
    cy.dataServer.rateMap("bob", 4);

    // For the pm keys the value is the smaller of residents and jobs: ann's 1000 and 100 give 100,
    // bob's 500 and 500 give 500.
    const struct {
        SortKey key;
        const char* first;
        double value;
        std::size_t rows;
    } cases[] = {
        {SortKey::pm, "cy", 800, 4},         {SortKey::pm750, "cy", 800, 3},
        {SortKey::pm500, "bob", 500, 2},     {SortKey::pm250, "ann", 100, 1},
        {SortKey::rating, "bob", 4, 4},      {SortKey::residential, "ann", 1000, 4},
        {SortKey::views, "cy", 1, 4},        {SortKey::likes, "bob", 1, 4},
        {SortKey::happiness, "top", 100, 4}, {SortKey::net, "bob", 3, 4},
        {SortKey::ecology, "bob", 300, 4},   {SortKey::score, "cy", 6, 4},
    };
    for (const auto& [key, first, value, count] : cases) {
        const Rows rows = ann.ask<Rows>(&DataServer::getLeaderboard, key).value();
        // Ends the test on a wrong count, as reading rows[0] of an empty list would be undefined.
        ASSERT_EQ(rows.size(), count) << static_cast<int>(key);
        EXPECT_EQ(rows[0].deviceID, first) << static_cast<int>(key);
        EXPECT_EQ(rows[0].value, value) << static_cast<int>(key);
    }
    EXPECT_THAT(ann.idsOf(&DataServer::getLeaderboard, SortKey::random),
                UnorderedElementsAre("ann", "bob", "cy", "top"));
}

TEST_F(LocalServer, CountsEveryVisitButOneLikeAndOneVoteAPlayer) {
    ann.upload();
    bob.upload();
    EXPECT_EQ(bob.ask<bool>(&DataServer::hasLikedCity, "ann"), false);
    // Bob acts twice and ann once on her own city. Both views counted below are bob's, and so is
    // the one like; ann's own do not count.
    for (Player* player : {&bob, &bob, &ann}) {
        player->dataServer.visitMap("ann");
        player->dataServer.likeMap("ann");
        player->dataServer.rateMap("ann", 2);
    }
    // Replaces bob's earlier 2, so the mean is 5. Were ann's own 2 counted as well, it would be (5
    // + 2) / 2 = 3.5.
    bob.dataServer.rateMap("ann", 5);
    ann.dataServer.visitMap("bob");

    const ViewsAndLikes counts = ann.ask<ViewsAndLikes>(&DataServer::getMyRank).value();
    EXPECT_EQ(counts.views, 2);
    EXPECT_EQ(counts.likes, 1);
    EXPECT_EQ(bob.ask<bool>(&DataServer::hasLikedCity, "ann"), true);
    EXPECT_EQ(meanRating(bob.ask<Ratings>(&DataServer::getRatings, "ann").value()), 5);

    const CityRow visitor = ann.ask<Rows>(&DataServer::getVisitsAndLikes, VisitKind::view)->at(0);
    EXPECT_EQ(visitor.name, "bobville");
    EXPECT_EQ(visitor.version, build::version);
    // action tells whether ann has done the same to the other city: she visited bob's, so it is
    // true for the view, but she did not like it, so it is false for the like.
    EXPECT_TRUE(visitor.action);
    EXPECT_FALSE(ann.ask<Rows>(&DataServer::getVisitsAndLikes, VisitKind::likes)->at(0).action);

    EXPECT_THAT(ann.idsOf(&DataServer::getFriends), ElementsAre("ann"));
    // The empty entry and the id without a city are passed over, while ann is in the answer
    // without being in the list.
    ann.gameStats.friends = ",'bob',,'gone'";
    EXPECT_THAT(ann.idsOf(&DataServer::getFriends), UnorderedElementsAre("ann", "bob"));
}

TEST_F(LocalServer, FindsTheHighestCityOfAnAddressAndFollowsALinkUntilTheOldCityReturns) {
    bob.gameStats.level = 20;
    ann.upload();
    bob.upload();
    const std::string email = "mayor+1@example.org";
    EXPECT_THAT(ann.idsOf(&DataServer::checkForExistingGameEmail, email), testing::IsEmpty());
    for (Player* player : {&ann, &bob})
        EXPECT_EQ(player->ask<bool>(&DataServer::emailSync, email), true);
    EXPECT_EQ(ann.idsOf(&DataServer::checkForExistingGameEmail, email).at(0), "bob");

    // From here ann's id leads to bob's record and her own city is off the leaderboard, until her
    // next upload ends the link.
    ann.dataServer.linkGames("bob");
    EXPECT_EQ(ann.ask<SavedRecord>(&DataServer::downloadRecord, "ann").value().deviceID(), "bob");
    EXPECT_THAT(bob.idsOf(&DataServer::getLeaderboard, SortKey::pm), ElementsAre("bob"));
    ann.upload();
    EXPECT_EQ(ann.ask<SavedRecord>(&DataServer::downloadRecord, "ann").value().deviceID(), "ann");
}

TEST_F(LocalServer, ServesItsFilesAndTheBuildingHistory) {
    ann.dataServer.emailCode("mayor@example.org", "004217");
    const std::string outbox = folder.path + "/outbox.txt";
    EXPECT_THAT(engine::readFile(outbox).value(), EndsWith("\tmayor@example.org\t004217\n"));
    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(outbox).permissions(), perms::owner_read | perms::owner_write);

    ASSERT_FALSE(
        engine::replaceFile(folder.path + "/notices.json", R"([{"id":1,"lan":"de"}, {"id":2,"gold":5},
        {"id":3,"expirydate":"2001-01-01"}, {"id":4,"notificationdate":"2999-01-01"}])"));
    // Notice 2 alone is left: 1 is for German, 3 expired in 2001 and 4 is not due until 2999.
    const auto notices =
        ann.ask<std::vector<SystemNotification>>(&DataServer::getSystemNotifications).value();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].gold, 5);
    EXPECT_THAT(ann.ask<std::vector<GameListing>>(&DataServer::getGames).value(), IsEmpty());

    ann.dataServer.logBuilding("r1", 2500, 0, 0);
    ann.dataServer.logBuilding("-r1", 0, 0, 0);
    bob.dataServer.logBuilding("forest", 1, 0, 0);
    const auto history = ann.ask<std::vector<BuildingHistoryEntry>>(&DataServer::getBuildingHistory).value();
    // The newest entry comes first, and bob's forest is not in ann's history.
    ASSERT_EQ(history.size(), 2u);
    EXPECT_EQ(history[0].building, "-r1");
    EXPECT_EQ(history[1].money, 2500);
    EXPECT_THAT(history[1].lastUpdated, testing::MatchesRegex("[0-9-]{10} [0-9:]{8}"));
}

TEST_F(LocalServer, RefusesBadRequestsAndKeepsWhatItHas) {
    ann.upload();
    // Accepted as it stands. The refused set.php bodies are this one with something changed or
    // added, such as an id other than the device header's, xp=nan, or data without a map.
    const std::string summary = "did=ann&name=x&email=&ver=1&lev=10&xp=1&res=1&com=1&ind=1&hap=1&net=1&eco=1";
    const struct {
        const char* path;
        std::optional<std::string> body;
        int status;
    } cases[] = {
        {"set.php", summary, 200},
        {"logevent.php", "device=x&event=%27%29%3B+DROP+TABLE+saves%3B--%FF", 200},
        {"logerror.php", "errortext=x&ver=1", 200},
        {"set.php", summary + "&data=%7B%7D", 400},
        {"set.php", summary + "&data=%7B%7D&map=%5B%5D", 400},
        {"set.php", engine::replaceAll(summary, "did=ann", "did=bob"), 400},
        {"set.php", engine::replaceAll(summary, "xp=1", "xp=nan"), 400},
        {"set.php", summary + "&more=" + std::string(17 << 20, 'x'), 400},
        {"set.php", {}, 400},
        {"getfriends.php", "&t=1&ids=%27a%27%29+OR+1--", 400},
        {"getleaderboard.php?sort=email", {}, 400},
        {"lograting.php?rating=6&did=bob", {}, 400},
        {"linkgames.php?linkdid=nobody", {}, 400},
        {"sendcode.php", "email=a%0Ab&code=123456", 400},
        {"other.php", {}, 404},
        {"../../games/%2E%2E%2Fnotices.json", {}, 404},
    };
    const std::string& base = ann.settings.dataServerBaseUrl;
    // The hash header is the MD5 of the device id; the checks after the loop show that a wrong or
    // missing one gets 400. The message cuts the body to 120 characters because one body is over
    // 17 MiB.
    for (const auto& [path, body, status] : cases)
        EXPECT_EQ(ann.statusOf({base + path, {{"device", "ann"}, {"hash", md5Hex("ann")}}, body}), status)
            << path << " " << body.value_or("").substr(0, 120);
    EXPECT_EQ(ann.statusOf({base + "get.php", {{"device", "ann"}, {"hash", md5Hex("bob")}}}), 400);
    EXPECT_EQ(ann.statusOf({base + "getleaderboard.php?sort=pm"}), 400);
    EXPECT_EQ(ann.ask<SavedMap>(&DataServer::downloadMap, "ann"), someMap);
}

TEST(Routes, ThatCannotStartServingCloseTheSocketTheyWereGiven) {
    const support::TemporaryFolder folder;
    server::Site site{server::CityStore(folder.path + "/plotmere.db"), server::SiteFiles(folder.path)};
    const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(listener, 4), 0);
    // No descriptor left for the loop that would serve the socket. The sanitizers need descriptors of their
    // own to check the error, so the limit is lifted again, as `none` ends, before it is caught.
    const auto serveWithoutDescriptors = [&] {
        const support::NoFreeDescriptors none;
        const server::Routes routes(site, 1, listener);
    };
    EXPECT_THROW(serveWithoutDescriptors(), std::runtime_error);
    // The routes own the listener from the call on, even when their constructor throws, so the
    // test does not close it. F_GETFD fails on a closed descriptor, provided that nothing opened
    // since has been given the same number.
    EXPECT_EQ(::fcntl(listener, F_GETFD), -1) << "the socket is left open";
}

} // namespace
} // namespace plotmere
