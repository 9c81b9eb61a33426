/*
 * Exchanges money, food and gold for one another through the trading pages, and earns gold from
 * adverts, checking the running totals after a restart. Both tests give the town the buildings
 * they need through playWith(), and reach the pages with open().
 */
#include "city/grid/construction.hpp"
#include "city/grid/placement.hpp"
#include "journeys/journey.hpp"
#include "journeys/local_site.hpp"
#include "journeys/pictures_on_screen.hpp"

namespace journeys {
namespace {

using namespace plotmere;

struct Exchange : Journey {
    // Buildings are put on free tiles looked for from 30, 100. With no free tile value() throws,
    // so a test never starts without its buildings. The level and the stocks are set high enough
    // not to stand in the way.
    drive::Driver& playWith(std::initializer_list<const char*> buildings) {
        return playSample(bench::SampleCity::town, [&](bench::SampleGame& sample) {
            for (const char* id : buildings) {
                const BuildingSpec& row = *sample.catalogue.getBuilding(id);
                placeBuilding(sample.city, getFreeTile(sample.city, {row}, {30, 100}).value(), row, false,
                              sample.gameStats.gameTime);
            }
            sample.gameStats.level = 100;
            sample.gameStats.setMoney(90e6);
            sample.gameStats.totalFoodCollected = 400'000;
        });
    }

    /// At the diamonds page, by way of the food store in the statistics.
    void open() {
        player->wait(1s);
        tap(HudControl::stats);
        choose({"TRADING", "EXCHANGE NOW"});
    }

    void choose(std::initializer_list<const char*> texts) {
        for (const char* text : texts) {
            player->tapText(text);
            player->wait(400ms);
        }
    }
};

TEST_F(Exchange, AllThreeExchangesAreSavedAndNothingIsSpentTwice) {
    drive::Driver& game = playWith({"c54", "s110"});
    open();
    tapFrame(game, "gold");
    tapFrame(game, "calculator");
    // The calculator counts in millions: 60 typed here is 60e6 in the total below.
    choose({"6", "0"});
    tapFrame(game, "yes1");
    choose({"EXCHANGE NOW", "YES"});
    game.wait(1s);
    EXPECT_EQ(gameStats().moneyExchangedForGold, 60e6);

    open();
    // Drags the slider to where it offers half of the 400,000 food.
    game.drag({400, 345}, {548, 345});
    choose({"EXCHANGE NOW"});
    game.wait(1s);
    EXPECT_EQ(gameStats().foodExchangedForDiamonds, 200'000);

    // All the gold, and then the same again before it has been taken, which is quicker than taps can be.
    gameStats().setGold(10);
    // Both rounds ask for the same 10 gold, so the total must be 10 and not 20.
    for (int time = 0; time < 2; ++time) {
        city().overlays.show(request::CityExchange{Currency::money});
        game.wait(250ms);
        game.drag({400, 345}, {900, 345}, 50ms);
        game.tapText("EXCHANGE NOW");
    }
    game.wait(5s);

    play();
    EXPECT_EQ(gameStats().goldExchangedForMoney, 10);
    EXPECT_EQ(gameStats().moneyExchangedForGold, 60e6);
    EXPECT_EQ(gameStats().foodExchangedForDiamonds, 200'000);
}

TEST_F(Exchange, OnlyAnAdvertWatchedToItsEndPaysAndOnlyUpToTheDailyCap) {
    LocalSite site;
    useSettings(site.settings());
    drive::Driver& game = playWith({"c54"});
    // One short of the day's limit. The advert closed early must not use up the last one, which is
    // still offered as 1 remaining afterwards.
    gameStats().adsShown_Today = 29;
    open();
    EXPECT_TRUE(game.shows("a diamond exchange is required"));
    choose({"BANK"});
    choose({"FREE"});
    tapFrame(game, "close");
    EXPECT_FALSE(gameStats().notRewardedForAdView);

    open();
    choose({"BANK"});
    choose({"1 remaining"});
    waitFor("COLLECT");
    choose({"COLLECT"});
    game.wait(100s);
    EXPECT_EQ(gameStats().rewardGold, 1);
    open();
    choose({"BANK"});
    EXPECT_FALSE(game.shows("free gold")) << "with no advert the page stays empty";
}

} // namespace
} // namespace journeys
