/*
 * Plays the game against a local data server and checks what the leaderboards, the city
 * information and the notices show and do. A test first puts its files on the site or points the
 * settings at it, then starts a city, and only then opens a screen. From there it works through
 * touches and visible texts, waiting in game time for each answer, and compares the screen with
 * the game's own record. The tests on other players' cities begin with playAmongOthers, whose
 * stored views and ratings are the source of the ranks and means expected later.
 */
#include "engine/core/text.hpp"
#include "engine/graphics/pixels.hpp"
#include "frame/core/limits.hpp"
#include "journeys/journey.hpp"
#include "journeys/local_site.hpp"
#include "journeys/pictures_on_screen.hpp"
#include "server/broken_server.hpp"
#include "server/city_store.hpp"

#include <nlohmann/json.hpp>

#include <filesystem>

namespace journeys {
namespace {

using plotmere::HudControl;

// The fixture is made afresh for every test, so nothing that one test stores or takes down on its
// site reaches the next.
class OnlineScreens : public Journey {
protected:
    /// The town, as an old hand plays it. The server also holds a copy of it under another id, a city too
    /// small to visit and one from a later build.
    void playAmongOthers() {
        // The settings go in before the city starts, as they carry the addresses of the local
        // server.
        useSettings(site.settings());
        playSample(bench::SampleCity::town, [](bench::SampleGame& sample) {
            sample.gameStats.startVersion = 1.5;
            sample.gameStats.friends = "'hamlet','twin'";
        });
        const std::string& own = player->game.base.run.deviceID;
        server::CityStore store(site.folder.path + "/server.db");
        site.uploadWithTwin(*player, store);
        store.store(
            {.id = "hamlet", .name = "little hamlet", .version = "2.03", .level = 9, .residential = 40});
        store.store({.id = "later", .name = "tomorrow", .version = "9", .level = 1000, .residential = 50});
        // The view makes twin appear among the visitors of the player's city, and the three
        // ratings all go to that city: 5, 4 and 1. The city information test counts on exactly
        // these, so another contact or rating here changes its figures.
        store.logContact(server::Contact::view, "twin", own);
        store.rate("twin", own, 5);
        store.rate("hamlet", own, 4);
        store.rate("later", own, 1);
        player->wait(2s);
    }

    // Touches a tab or button and gives the expected text 2 s to appear, then 400 ms more before
    // the next step. The text should be one that the page before does not show, or it proves
    // nothing about the new page.
    void choose(std::string_view tab, std::string_view expected) {
        player->tapText(tab);
        waitFor(expected, 2s);
        player->wait(400ms);
    }

    LocalSite site;
};

TEST_F(OnlineScreens, TheLeaderboardsRankSearchDropAFriendAndLeadToAVisit) {
    playAmongOthers();
    tap(HudControl::leaderboard);
    // The row of icons ends with rankpm, because the check after the loop needs the "pm rank" list
    // to be the one left open.
    for (const char* icon : {"rankpm250", "rankpm500", "rankpm750", "rating", "random", "rankpm"})
        tapFrame(*player, icon);
    EXPECT_TRUE(player->shows("you") && player->shows("pm rank"));
    choose("VIEWS", "your rank: 1st");
    choose("LIKES", "most liked cities");

    // GAME, HAPPY, ECO, VALUE, POP and FRIENDS are chosen only after this touch on "next"; VIEWS
    // and LIKES come before it.
    tapFrame(*player, "next");
    // The first pair names its type so that the list has one; the bare braces after it are
    // converted to the same type.
    for (const auto& [tab, heading] : {std::pair{"GAME", "top scorers"},
                                       {"HAPPY", "happiest cities"},
                                       {"ECO", "most ecological cities"},
                                       {"VALUE", "highest city value"}})
        choose(tab, heading);
    choose("POP", "your rank: 2nd");
    // This notice belongs to the city "tomorrow", stored with version 9.
    EXPECT_TRUE(player->shows("please update your game to visit this city"));

    choose("FRIENDS", "little hamlet");
    tapFrame(*player, "close");
    player->wait(200ms);
    // The sample began with 'hamlet','twin'. With hamlet dropped, what remains is twin alone,
    // followed by its comma.
    EXPECT_EQ(gameStats().friends, "'twin',") << "the list turned round at the start";
    EXPECT_TRUE(player->shows("twin peaks") && !player->shows("little hamlet"));

    // The name that finds nothing comes first: it clears "twin peaks" from the list of friends, so
    // that its return can only come from the second search.
    for (const auto& [name, expected] : {std::pair{"atlantis", "nothing found"}, {"Twin", "twin peaks"}}) {
        tapFrame(*player, "search");
        player->type(name);
        choose("SEARCH", expected);
    }
    player->tapText("VISIT");
    // The player's own city is in play when VISIT is touched, so the loading card is awaited
    // first, as the sign that the visit has begun.
    waitFor("loading, please wait...");
    waitForPlay();
    EXPECT_FALSE(gameStats().myMap);
    EXPECT_EQ(gameStats().citiesVisited, 1);
}

// A window that changes shape lays the leaderboards out anew with the list that they showed.
TEST_F(OnlineScreens, AChangeOfWindowShapeKeepsTheLeaderboardsList) {
    playAmongOthers();
    player->resize(1024, 768);
    player->wait(300ms);
    tap(HudControl::leaderboard);
    waitFor("VISIT");
    player->wait(400ms);
    choose("LIKES", "most liked cities");
    // From 1024 by 768 to 1280 by 720 the shape goes from 4:3 to 16:9.
    player->resize(1280, 720);
    player->wait(800ms);
    EXPECT_TRUE(player->shows("most liked cities") && player->shows("twin peaks"));

    tapFrame(*player, "search");
    player->type("Twin");
    choose("SEARCH", "twin peaks");
    player->resize(960, 540);
    player->wait(800ms);
    EXPECT_TRUE(player->shows("search") && player->shows("twin peaks"));
    // The ranking by pm shows "you", so its absence tells the search result from a ranking loaded
    // anew.
    EXPECT_FALSE(player->shows("you"));
}

// A name of a megabyte, as the server may send one, is cut in the list, on the loading card and on the bar,
// and keeps out of the way of the button even on a narrow screen.
TEST_F(OnlineScreens, ALongNameFromTheServerIsCutWhereverAVisitShowsIt) {
    playAmongOthers();
    player->resize(1024, 768);
    player->wait(300ms);
    std::string name;
    while (name.size() < 1'000'000)
        name += "très grande ville ";
    server::CityStore store(site.folder.path + "/server.db");
    const std::string& own = player->game.base.run.deviceID;
    // The save is the player's own record and map, read back by id, so playAmongOthers must have
    // uploaded them already. It gives the visit a real city to load.
    store.store({.id = "long",
                 .name = name,
                 .version = "2.03",
                 .level = 30,
                 .residential = 9e7,
                 .save = {{store.record(own).value(), store.map(own).value()}}});
    tap(HudControl::leaderboard);
    tapFrame(*player, "next");
    choose("POP", engine::utf8::substring(name, 0, 40));
    const std::vector<engine::VisibleText> texts = player->texts();
    // The search is for an equal text, not a contained one, so the row must show exactly the first
    // 40 characters. As "è" takes two bytes, a cut by bytes would not match.
    const auto row =
        std::ranges::find(texts, engine::utf8::substring(name, 0, 40), &engine::VisibleText::text);
    const auto visit = std::ranges::find(texts, "VISIT", &engine::VisibleText::text);
    ASSERT_TRUE(row != texts.end() && visit != texts.end());
    EXPECT_LT(row->bounds.xMax, visit->bounds.xMin);
    // The VISIT found above may belong to another row. Its x gives the column of buttons and the
    // name's y gives the row, so the touch lands on the button of the long name.
    player->tap({visit->bounds.centre().x, row->bounds.centre().y});
    waitFor(engine::utf8::substring(name, 0, 30));
    waitForPlay();
    EXPECT_FALSE(gameStats().myMap);
    EXPECT_TRUE(player->shows(engine::utf8::substring(name, 0, 30))) << "on the visit bar";
}

// The footer that tells the rank lies over the foot of the list, and the last row scrolls clear of it.
TEST_F(OnlineScreens, TheLastRowOfARankedListScrollsClearOfTheFooter) {
    playAmongOthers();
    server::CityStore store(site.folder.path + "/server.db");
    // Residential runs from 999 down to 988, so no two of these cities tie, and twelve more rows
    // make the list long enough to scroll.
    for (int city = 1; city <= 12; ++city)
        store.store({.id = fmt::format("c{}", city),
                     .name = fmt::format("city {}", city),
                     .version = "2.03",
                     .level = 20,
                     .residential = 1000.0 - city});
    tap(HudControl::leaderboard);
    waitFor("VISIT", 3s);
    player->wait(400ms);
    player->drag({480, 450}, {480, 100}, 1s);
    player->wait(2s);

    const std::vector<engine::VisibleText> texts = player->texts();
    std::vector<engine::VisibleText> rows;
    std::ranges::copy_if(texts, std::back_inserter(rows),
                         [](const engine::VisibleText& shown) { return shown.text == "VISIT"; });
    // Each VISIT stands for one row, and y grows downwards, so the greatest yMax is the last row.
    // With no rows this is the end iterator, which the assertion below catches before it is read.
    const auto last = std::ranges::max_element(rows, {}, [](const auto& row) { return row.bounds.yMax; });
    const auto footer = std::ranges::find_if(
        texts, [](const engine::VisibleText& shown) { return shown.text.starts_with("your rank: "); });
    ASSERT_TRUE(last != rows.end() && footer != texts.end());
    // Texts are measured but bars must not overlap, so half a bar is added on each side: the
    // centres must lie at least 24 + 20 = 44 apart. A row centred at 456 just clears a footer
    // centred at 500.
    constexpr double rowBarHalf = 24, footerBarHalf = 20;
    EXPECT_LE(last->bounds.centre().y + rowBarHalf, footer->bounds.centre().y - footerBarHalf);
}

TEST_F(OnlineScreens, TheCityInformationShowsFiguresVisitorsRatingsAndGames) {
    std::filesystem::create_directory(site.folder.path + "/games");
    // replaceFile gives a false value on success. Of the two games, the blocked one must stay off
    // the list.
    ASSERT_FALSE(
        engine::replaceFile(site.folder.path + "/games/games.json",
                            R"([{"name": "Orchard", "graphic": "orchard", "google": "https://example.org/o"},
                                         {"name": "Heavy", "graphic": "heavy", "block": true}])"));
    // The picture's file name is the game's "graphic" with .jpg added.
    ASSERT_FALSE(engine::replaceFile(site.folder.path + "/games/orchard.jpg",
                                     engine::encodeJpeg({8, 8, {40, 140, 60, 255}})));
    playAmongOthers();
    player->tap({40, 45});
    waitFor("your progress");
    player->wait(400ms);
    choose("STATS", "city net worth");
    choose("LIKES", "nothing found");
    player->tapText("LIKES");
    player->wait(100ms);
    EXPECT_FALSE(player->shows("nothing found")) << "a touch on a tab takes the notice away";
    // All three ratings are counted, but the mean is (5 + 4) / 2 = 4.5; with the single star it
    // would be 3.33.
    choose("RATINGS", "3 ratings");
    EXPECT_TRUE(player->shows("4.5")) << "one-star votes are left out of the mean";
    choose("MORE GAMES", "Orchard");
    EXPECT_FALSE(player->shows("Heavy"));
    player->tapText("Orchard");
    EXPECT_THAT(player->device.openedUrls, testing::ElementsAre("https://example.org/o"));

    choose("VIEWS", "twin peaks");
    // Made afresh for the new shape, the screen opens on the same page and loads its list again.
    player->resize(1280, 540);
    player->wait(300ms);
    waitFor("twin peaks", 2s);
    player->wait(400ms);
    // The server goes down only once the list is back, so that there is still a VISIT to touch and
    // it is the loading of the city that fails.
    site.takeDown();
    player->tapText("VISIT");
    waitFor("loading, please wait...");
    waitForPlay();
    EXPECT_TRUE(gameStats().myMap) << "a visit that cannot be loaded ends at home";
}

// Puts a counting server in front of the games list alone, and opens the screen twice with a city
// below the established level.
TEST_F(OnlineScreens, TheCityInformationAsksForTheGamesListAtEveryOpeningEvenBeforeItsTabIsOffered) {
    // Only the games list and its pictures go by way of this one.
    const loopback::BrokenServer gamesSite(site.port);
    useSettings(fmt::format(R"({{"dataServerBaseUrl": "{}", "gamesListUrl": "{}"}})",
                            site.server->dataServerBaseUrl(),
                            gamesSite.inFront(site.server->gamesListUrl())));
    playNewCity().wait(2s);
    ASSERT_LT(gameStats().level, plotmere::GameStats::establishedLevel);
    for (int opening = 1; opening <= 2; ++opening) {
        player->tap({40, 45});
        waitFor("your progress");
        player->wait(1s);
        // The count must equal the number of openings, 1 and then 2, so a list kept from the first
        // opening would fail here. No games are put on this site, so no request for a picture adds
        // to it.
        EXPECT_EQ(gamesSite.requestsPassedOn, opening);
        EXPECT_TRUE(player->shows("RATINGS"));
        EXPECT_FALSE(player->shows("MORE GAMES"));
        player->key("back");
        player->wait(1s);
    }
}

// The notices pair good and bad contents: a gift of gold that also names diamonds, a building with
// a path for a name, a link that is not a web address, and a house that can be placed.
TEST_F(OnlineScreens, ANoticesGiftIsCollectedOnceAndItsLinksAreChecked) {
    ASSERT_FALSE(engine::replaceFile(site.folder.path + "/notices.json", R"([
        {"id": 7, "header": "A Gift", "text": "Thank you for playing.", "gold": 5, "diamonds": 9},
        {"id": 9, "header": "No Such Gift", "text": "Nothing to place.", "building": "../r1"},
        {"id": 8, "header": "A Link", "text": "Not on the web.", "imageurl": "question.png", "url": "file:///etc"},
        {"id": 5, "header": "A House", "text": "To be placed.", "building": "r4"}])"));
    useSettings(site.settings());
    playNewCity().wait(5s);
    // Opens the menu column first, since the notifications button lies in it, then scrolls to the
    // foot of the list and lets it come to rest.
    const auto openAtEnd = [&] {
        tap(HudControl::menu);
        tap(HudControl::notifications);
        waitFor("need help?");
        player->wait(700ms);
        player->drag({480, 500}, {480, 20}, 1s);
        player->wait(2s);
    };
    openAtEnd();
    // The highest id counts, not the last in the file, which is 5.
    EXPECT_EQ(gameStats().lastNotificationID, 9);
    player->tapText("a link");
    player->wait(400ms);
    EXPECT_THAT(player->device.openedUrls, testing::IsEmpty());

    const double gold = gameStats().getGold();
    const auto collectButtons = [&] {
        return std::ranges::count(player->texts(), "COLLECT", &engine::VisibleText::text);
    };
    // One button is for the gold and one for the house r4; the building "../r1" and the link get
    // none.
    EXPECT_EQ(collectButtons(), 2);
    // Two buttons read COLLECT, so this one is touched by its place. The 5 gold gained shows that
    // it was the gift's, while the diamonds stay at their starting number.
    player->tap({825, 85});
    player->wait(1s);
    EXPECT_EQ(gameStats().getGold(), gold + 5);
    EXPECT_EQ(gameStats().getDiamonds(), plotmere::Purse::startDiamonds);

    openAtEnd();
    EXPECT_EQ(collectButtons(), 1);
    player->tapText("COLLECT");
    player->wait(1s);
    EXPECT_THAT(gameStats().notificationsCollected, testing::ElementsAre(7))
        << "not until the house is placed";
}

// A notice is laid out only as far as the list can show it; shorter ones keep their rows as they were.
TEST_F(OnlineScreens, ANoticeTallerThanTheListIsLaidOutOnlyAsFarAsTheListReaches) {
    std::string longText;
    while (longText.size() < 1'000'000)
        longText += "a notice that goes on and on ";
    const std::string longerText =
        "A notice of some length, which runs over several lines of the list and so has a row taller than the "
        "least that a row may have: its text is laid out whole, as it always was, and the row holds it all, "
        "with the header above it and the faded bar below, however the list is scrolled or the window is "
        "turned, on a small screen as on a wide one.";
    // Lists of pairs that begin with a string become JSON objects, and the list around them
    // becomes an array.
    const nlohmann::json notices = {
        {{"id", 7}, {"header", "Long Read"}, {"text", longText}, {"imageurl", "question.png"}},
        {{"id", 8}, {"header", "Short Read"}, {"text", "Short."}},
        {{"id", 9}, {"header", "Longer Read"}, {"text", longerText}, {"gold", 5}},
        {{"id", 10}, {"header", "Last Read"}, {"text", "The end."}},
    };
    ASSERT_FALSE(engine::replaceFile(site.folder.path + "/notices.json", notices.dump()));
    useSettings(site.settings());
    playNewCity().wait(5s);
    tap(HudControl::menu);
    tap(HudControl::notifications);
    waitFor("long read");
    player->wait(700ms);
    // Finds a text by its whole wording, in lower case as the screen shows it, and gives nothing
    // when it is not there.
    const auto boundsOf = [&](std::string_view text) {
        const std::vector<engine::VisibleText> shown = player->texts();
        const auto found = std::ranges::find(shown, text, &engine::VisibleText::text);
        return found == shown.end() ? std::optional<engine::Bounds>() : found->bounds;
    };
    // The list is 465 high and a row needs 65 besides its body, so the long body may be at most
    // 400 high and must be more than 370.
    constexpr double listHeight = 540 - 75, rowBesideBody = 65;
    // The screen keeps only the start of so long a text, more than the list can show.
    const std::optional<engine::Bounds> longBody = boundsOf(
        engine::utf8::lower(engine::utf8::substring(longText, 0, plotmere::limits::longestNoticeText)));
    ASSERT_TRUE(longBody);
    EXPECT_THAT(longBody->height(), testing::AllOf(testing::Gt(listHeight - rowBesideBody - 30),
                                                   testing::Le(listHeight - rowBesideBody)));

    for (int drags = 0; drags < 3 && !player->shows("last read"); ++drags) {
        player->drag({480, 500}, {480, 20}, 1s);
        player->wait(2s);
    }
    const auto top = [&](std::string_view text) { return boundsOf(text).value_or(engine::Bounds{}).yMin; };
    const std::optional<engine::Bounds> longerBody = boundsOf(engine::utf8::lower(longerText));
    ASSERT_TRUE(longerBody && player->shows("short read") && player->shows("last read"));
    // The short notice's row has the least height, 125. The longer one outgrows it, as its body is
    // over 60 high, and its row is then the body plus 65: a body of 100 would give 165.
    EXPECT_DOUBLE_EQ(top("longer read") - top("short read"), 125);
    EXPECT_GT(longerBody->height() + rowBesideBody, 125);
    EXPECT_NEAR(top("last read") - top("longer read"), longerBody->height() + rowBesideBody, 1e-6);
}

} // namespace
} // namespace journeys
