/*
 * Drives the data server's client against a fake HTTP layer: a test sets the reply, calls a
 * method, and reads either the recorded request or the value given to the callback. Long replies
 * are parsed on a reader thread and the maps of whole cities encoded on a writer thread, and the
 * scheduler brings the results back in a later step. Tests therefore finish the thread first and
 * step the scheduler after. Callbacks belong to a scope, and cancelling it drops what is still
 * under way.
 */
#include "engine/core/text.hpp"
#include "frame/core/limits.hpp"
#include "state/visit_poll.hpp"
#include "support/headless_state.hpp"
#include "support/writer_gate.hpp"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <numeric>

namespace plotmere {
namespace {

using engine::HttpResponse;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::Pair;

struct ServerClient : testing::Test, support::HeadlessState {
    ServerClient() {
        run.deviceID = "abc";
        goOnline();
    }

    void answerWith(HttpResponse response) {
        // The reply is captured by value and stays in force for later requests until it is
        // replaced.
        http.respond = [response](const auto&) { return response; };
    }

    /// What a method hands over for a reply.
    template <typename Value, typename... Arguments>
    std::optional<Value> ask(HttpResponse response, auto method, Arguments... arguments) {
        answerWith(std::move(response));
        // The outer optional tells whether the callback ran at all, the inner one whether it was
        // given a value. A callback that never ran makes value() throw, which fails the test.
        std::optional<std::optional<Value>> answer;
        (dataServer.*method)(scope, arguments..., [&](std::optional<Value> value) { answer = value; });
        // The first step delivers the reply. A long one then goes to the reader, so that is
        // finished and a second step brings the parsed value back.
        scheduler.step();
        replyReader.finish();
        scheduler.step();
        return answer.value();
    }

    /// The last request as "id-header=id endpoint?query body".
    std::string lastRequest() const {
        const engine::HttpRequest& request = http.requests.back();
        // The base URL is cut off by its length alone, and "-" stands for a request without a
        // body.
        return fmt::format("{}={} {} {}", request.headers[0].first, request.headers[0].second,
                           request.url.substr(settings.dataServerBaseUrl.size()), request.body.value_or("-"));
    }

    std::string uploaded(HttpResponse response) {
        answerWith(std::move(response));
        // The map is passed as a function, since it may be built and encoded later on the writer
        // thread. The request exists only after the writer has finished and the scheduler has
        // stepped.
        dataServer.upload(scope, R"({"a":"+"})", [] { return SavedMap{{"53,2"}}; }, {});
        fileWriter.finish();
        scheduler.step();
        return *http.requests.back().body;
    }
};

HttpResponse ok(std::string body) {
    return {.status = 200, .body = std::move(body)};
}

TEST_F(ServerClient, RequestsKeepTheFormThatServersRelyOn) {
    // The amounts pin the number format: 1e15 must be written in digits, not with an exponent, and
    // 0.1 + 0.2, which is slightly more than 0.3 as a double, must come out as 0.3.
    dataServer.logBuilding("-r1", 1e15, 0.1 + 0.2, 0);
    EXPECT_EQ(lastRequest(),
              "device=abc logbuilding.php?did=abc&building=-r1&money=1000000000000000&gold=0.3&diamonds=0 -");
    EXPECT_THAT(http.requests.back().headers,
                ElementsAre(Pair("device", "abc"), Pair("hash", "900150983cd24fb0d6963f7d28e17f72"),
                            Pair("Content-Type", "application/x-www-form-urlencoded")));

    dataServer.getServerTime(scope, {});
    EXPECT_EQ(http.requests.back().headers.size(), 1u);
    dataServer.downloadMap(scope, "other", {});
    // The header carries the id of the city asked for, not the player's, and the clock's time
    // follows the id in the query without a separator.
    EXPECT_EQ(lastRequest(), "device=other getmap.php?other1750000000 -");
    dataServer.likeMap("other");
    EXPECT_EQ(lastRequest(), "device=other logvisitlike.php?action=like&did=abc -");
    dataServer.updateScore();
    // The comparison is case-sensitive: this request spells its header with a capital, unlike the
    // others.
    EXPECT_EQ(lastRequest(), "Device=abc setscore.php?score=0 -");
    dataServer.emailCode("a+b@x.org", "123456");
    EXPECT_EQ(lastRequest(), "device=abc sendcode.php email=a%2Bb%40x.org&code=123456");
    dataServer.searchLeaderboard(scope, "new town", {});
    EXPECT_EQ(lastRequest(), "device=abc searchleaderboard.php?name=new+town -");
    dataServer.getFriends(scope, {});
    EXPECT_EQ(lastRequest(), "device=abc getfriends.php &t=1750000000");
    // Of the three commas in a row two remain, and the comma at the end goes.
    gameStats.friends = "'a',,,'b',";
    dataServer.getFriends(scope, {});
    EXPECT_THAT(lastRequest(), EndsWith("&ids=%27a%27%2C%2C%27b%27"));
    EXPECT_EQ(gameStats.friends, "'a',,'b'") << "one pass over the pairs of commas, and the list keeps it";
}

TEST_F(ServerClient, OfflineOnlyErrorsAreSent) {
    run.gameOnline = false;
    int answers = 0;
    const auto count = [&](const auto&) { ++answers; };
    dataServer.logEvent("x");
    dataServer.likeMap("other");
    dataServer.getLeaderboard(scope, SortKey::pm, count);
    dataServer.getGames(scope, count);
    scheduler.step();
    // These reads stay unanswered offline even after a step, while the three below call back at
    // once, before the scheduler moves.
    EXPECT_EQ(answers, 0);

    dataServer.getVisitsAndLikes(scope, VisitKind::view, count);
    dataServer.getSystemNotifications(scope, count);
    dataServer.getLastDevice(scope, count);
    EXPECT_EQ(answers, 3);
    // likeMap counted the city although its request was not sent.
    EXPECT_EQ(gameStats.citiesLiked, 1);
    EXPECT_TRUE(http.requests.empty());

    dataServer.logError("x");
    EXPECT_EQ(http.requests.size(), 1u);
}

TEST_F(ServerClient, OnlyEstablishedOrResetCitiesWithPeopleAreUploadedWhole) {
    // Level 10 is enough and level 9 is not, a city reset once passes even at level 1, and one
    // without residents fails at level 12.
    const struct {
        int level;
        double resetCount, residential;
        bool isWhole;
    } cases[] = {{9, 0, 5, false}, {10, 0, 5, true}, {12, 0, 0, false}, {1, 1, 5, true}};
    for (const auto& [level, resetCount, residential, isWhole] : cases) {
        gameStats.level = level;
        gameStats.resetCount = resetCount;
        gameStats.residential = residential;
        // A whole city ends its body with the map. The plus inside the record must become %2B, as
        // a bare plus would be read as a space.
        EXPECT_EQ(uploaded({}).ends_with("&data=%7B%22a%22%3A%22%2B%22%7D&map=%5B%5B%2253%2C2%22%5D%5D"),
                  isWhole)
            << level;
    }
    // Ranks are left out until a ranking is set; its six values then go out in order as rank1 to
    // rank6.
    EXPECT_THAT(uploaded({}), Not(HasSubstr("rank")));
    gameStats.ranking = {1, 2, 3, 4, 5, 6};
    EXPECT_THAT(uploaded({}), HasSubstr("&email=&rank1=1&rank2=2&rank3=3&rank4=4&rank5=5&rank6=6&pla="));
}

// The map of a city that the server keeps is encoded on the writing thread, and the upload goes after; one
// whose scope has ended meanwhile goes nowhere.
TEST_F(ServerClient, UploadsAWholeCityOnceTheWriterHasEncodedItsMap) {
    gameStats.level = GameStats::establishedLevel;
    gameStats.residential = 1;
    answerWith(ok("ok"));
    const std::size_t before = http.requests.size();
    engine::Scope closing(scheduler);
    // Holds the writer back, so both uploads are queued with their maps not yet encoded.
    support::WriterGate gate(fileWriter);
    dataServer.upload(closing, "{}", [] { return SavedMap{{"53,2"}}; }, {});
    dataServer.upload(scope, "{}", [] { return SavedMap{{"53,3"}}; }, {});
    scheduler.run(100ms);
    EXPECT_EQ(http.requests.size(), before) << "sent before its map was encoded";

    // Cancelled while its map still waits for the writer. The two maps differ, 53,2 and 53,3, so
    // the body shows which upload went out.
    closing.cancelAll();
    gate.open();
    fileWriter.finish();
    scheduler.run(100ms);
    ASSERT_EQ(http.requests.size(), before + 1) << "only the upload whose scope is still there goes";
    EXPECT_THAT(*http.requests.back().body, EndsWith("&map=%5B%5B%2253%2C3%22%5D%5D"));

    // One that cannot be encoded fails as a request would, and sends nothing.
    int done = 0;
    gameStats.gameTime = 700;
    // The exception arises on the writer thread and must not end there: the callback still runs,
    // and the time of the attempt is recorded as 700.
    dataServer.upload(
        scope, "{}", []() -> SavedMap { throw std::bad_alloc(); }, [&done] { ++done; });
    fileWriter.finish();
    scheduler.run(100ms);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(gameStats.lastOnlineSaveTime, 700);
    EXPECT_EQ(http.requests.size(), before + 1);
}

TEST_F(ServerClient, OnlyAnAcceptedUploadOfLevelTenCountsAsAnInternetSave) {
    gameStats.level = 9;
    uploaded(ok("ok"));
    gameStats.level = 10;
    gameStats.gameTime = 500;
    // Neither a broken connection nor an "ok" under status 500 counts as accepted. The attempts
    // still move lastOnlineSaveTime to 500, while the flag stays unset rather than false.
    uploaded({.error = "timed out"});
    uploaded({.status = 500, .body = "ok"});
    EXPECT_EQ(gameStats.hasInternetSave, std::nullopt);
    EXPECT_EQ(gameStats.lastOnlineSaveTime, 500);
    uploaded(ok("ok"));
    EXPECT_EQ(gameStats.hasInternetSave, true);
}

TEST_F(ServerClient, RepliesAreReadWithSuspicion) {
    using Rows = std::vector<CityRow>;
    // Of three entries one survives: the second has a line break in its id and the third is not an
    // object. In the first, numbers and switches may come as text, and a field of the wrong type
    // does not cost the row.
    const auto rows =
        ask<Rows>(ok(R"([{"deviceid":"a","level":"12","action":"1","likes":[]},{"deviceid":"b\r\nX: y"},7])"),
                  &DataServer::getLeaderboard, SortKey::pm)
            .value();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].level, 12);
    EXPECT_TRUE(rows[0].action);
    EXPECT_FALSE(rows[0].name);
    // An empty list is a valid answer and differs from none, which the bad replies below give.
    // Among those, the hundred thousand open brackets test nesting that a recursive parser could
    // not follow on its stack.
    EXPECT_TRUE(ask<Rows>(ok("[]"), &DataServer::getFriends));
    for (const HttpResponse& bad : {ok("<html>"), ok("{}"), ok(std::string(100'000, '[')),
                                    HttpResponse{.error = "cut"}, HttpResponse{.status = 500, .body = "[]"}})
        EXPECT_FALSE(ask<Rows>(bad, &DataServer::getFriends));

    const Ratings ratings =
        ask<Ratings>(ok(R"([{"rating":"5","number":3},{"rating":1,"number":"2"},{"rating":6,"number":9}])"),
                     &DataServer::getRatings, "a")
            .value();
    EXPECT_EQ(ratings.front().number, 3);
    EXPECT_EQ(ratings.back().number, 2);
    EXPECT_EQ(meanRating(ratings), 5);
    EXPECT_EQ(meanRating(ask<Ratings>(ok("?"), &DataServer::getRatings, "a").value()), 0);
    EXPECT_EQ(ask<bool>(ok("?"), &DataServer::hasLikedCity, "a"), false);
    // An unreadable reply counts as "not liked", but a connection that was cut leaves the question
    // open.
    EXPECT_EQ(ask<bool>({.error = "cut"}, &DataServer::hasLikedCity, "a"), std::nullopt);

    // The game's own entry is dropped. The other stays, but a graphic whose name would lead out of
    // its folder is emptied, and the number 1 is read as true.
    const auto games = ask<std::vector<GameListing>>(
                           ok(R"([{"name":"Plotmere"},{"name":"Other","graphic":"../config","block":1}])"),
                           &DataServer::getGames)
                           .value();
    ASSERT_EQ(games.size(), 1u);
    EXPECT_EQ(games[0].graphic, "");
    EXPECT_TRUE(games[0].block);
}

// A long reply is read on a thread of its own and answered in a later frame, unless its scope has ended
// meanwhile. No more of it is kept than the lists show.
TEST_F(ServerClient, ALongReplyIsReadAsideAndKeepsOnlyWhatTheListsShow) {
    const std::string longName(1 << 20, 'n');
    nlohmann::json cities = nlohmann::json::array();
    for (int city = 1; city <= 20'000; ++city)
        cities.push_back({{"deviceid", fmt::format("c{}", city)}, {"name", city == 1 ? longName : "town"}});
    answerWith(ok(cities.dump()));
    engine::Scope closing(scheduler);
    int answersAfterClosing = 0;
    std::optional<std::vector<CityRow>> rows;
    {
        // Keeps the reader busy until the end of this block, so neither reply can be answered
        // before the first scope is cancelled.
        const support::WriterGate busy(replyReader);
        dataServer.getLeaderboard(closing, SortKey::pm, [&](const auto&) { ++answersAfterClosing; });
        dataServer.getLeaderboard(scope, SortKey::pm, [&](auto value) { rows = std::move(value); });
        scheduler.run(100ms);
        EXPECT_FALSE(rows) << "read on the game's thread";
        closing.cancelAll();
    }
    replyReader.finish();
    scheduler.step();
    EXPECT_EQ(answersAfterClosing, 0);
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->size(), limits::longestCityList);
    EXPECT_EQ(rows->front().name.value_or("").size(), limits::longestListedName);
    EXPECT_EQ(rows->back().name, "town");

    std::string longText;
    // The accents take two bytes each, so a cut made by bytes could fall inside a letter.
    while (longText.size() < 1'000'000)
        longText += "une très longue nouvelle ";
    nlohmann::json notices = {{{"id", 20'001}, {"header", longText}, {"text", longText}}};
    for (int notice = 1; notice <= 20'000; ++notice)
        notices.push_back({{"id", notice}, {"header", "news"}});
    const auto kept =
        ask<std::vector<SystemNotification>>(ok(notices.dump()), &DataServer::getSystemNotifications).value();
    ASSERT_EQ(kept.size(), limits::mostNotices);
    // Cut at characters, not bytes, so that no letter is split.
    for (const auto& [text, length] : {std::pair{kept.front().header, limits::longestNoticeHeader},
                                       {kept.front().text, limits::longestNoticeText}}) {
        EXPECT_EQ(engine::utf8::length(text), length);
        // A letter split at the cut would leave bytes that differ from the original, so the prefix
        // check covers that too.
        EXPECT_TRUE(longText.starts_with(text));
    }
    // The highest id came first and the rest ascending, so what is kept is 20,001 followed by the
    // highest of the others, ending with 20,000.
    EXPECT_EQ(kept.back().id, 20'000);
}

// Servers give each new notice a higher id and may list them oldest first: of more than the screen keeps, the
// newest stay, so that the latest can be read and counted as new, in the order the server gave them.
TEST_F(ServerClient, OfMoreNoticesThanAreKeptTheNewestStayInTheServersOrder) {
    const auto most = static_cast<int>(limits::mostNotices);
    // There are 50 notices too many with ids from 1, so exactly those above 50 should stay.
    std::vector<int> ascending(static_cast<std::size_t>(most + 50));
    std::iota(ascending.begin(), ascending.end(), 1);
    std::vector<int> descending(ascending.rbegin(), ascending.rend());
    std::vector<int> mixed = ascending;
    // Puts ids 1 to 70 at the end: 51 to 70 must be kept there while the 50 before them are
    // dropped, so neither end of the list can simply be cut off.
    std::rotate(mixed.begin(), mixed.begin() + 70, mixed.end());
    for (const std::vector<int>& order : {ascending, descending, mixed}) {
        nlohmann::json notices = nlohmann::json::array();
        for (const int id : order)
            notices.push_back({{"id", id}, {"header", "news"}});
        std::vector<int> expected;
        std::ranges::copy_if(order, std::back_inserter(expected), [&](int id) { return id > 50; });

        const auto kept =
            ask<std::vector<SystemNotification>>(ok(notices.dump()), &DataServer::getSystemNotifications)
                .value();
        std::vector<int> ids;
        std::ranges::transform(kept, std::back_inserter(ids),
                               [](const SystemNotification& notice) { return static_cast<int>(notice.id); });
        EXPECT_EQ(ids, expected) << "received from " << order.front();
    }
}

TEST_F(ServerClient, TheVisitPollReportsGrowthRetriesSoonerAfterAnErrorAndEndsOffline) {
    VisitPoll poll(scheduler, gameStats, dataServer);
    std::vector<double> reported;
    poll.newVisits.connect(scope, [&](double growth) { reported.push_back(growth); });
    // Each turn of the poll sends two requests.
    const auto turns = [&] { return http.requests.size() / 2; };
    gameStats.myViews = 4;
    gameStats.myLikes = 2;

    // Asked before a good reply is set, so this turn fails and is tried again within 6 seconds.
    // After the good turn the next is about a minute off: not there at 64 seconds, but there at
    // 66.
    poll.getMyStats();
    answerWith(ok(R"([{"views":"5"}])"));
    scheduler.run(6s);
    EXPECT_EQ(turns(), 2u);
    scheduler.run(58s);
    EXPECT_EQ(turns(), 2u);
    scheduler.run(2s);
    EXPECT_EQ(turns(), 3u);
    // Views grew from 4 to 5. The third turn reads 5 again and reports nothing more.
    EXPECT_THAT(reported, ElementsAre(1));

    run.gameOnline = false;
    // A turn falls due while offline, sends nothing and ends the poll, so being online again for
    // two minutes brings no request.
    scheduler.run(61s);
    run.gameOnline = true;
    scheduler.run(120s);
    EXPECT_EQ(turns(), 3u);
}

} // namespace
} // namespace plotmere
