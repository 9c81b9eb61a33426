/*
 * Drives the running game loop with a scheduler and a clock under the test's control, and checks
 * what falls due after a given number of frames or seconds: trades, level pop-ups, collection,
 * saving and advice. The loop starts in the fixture's constructor with collection switched off, so
 * income does not blur the figures until a test turns it on. The last test calls giveAdvice
 * directly and needs no loop.
 */
#include "city/simulation/advice.hpp"
#include "city/simulation/simulation_fixture.hpp"

namespace plotmere {
namespace {

using testing::ElementsAre;

class Loop : public SimulationTest {
protected:
    Loop() {
        gameStats.canCollectIncome = false;
        sim.loop.start();
    }
};

TEST_F(Loop, TheGameClockIgnoresJumpsOfTheDeviceClock) {
    clock.skip(1h);
    stepFrames(1);
    // A whole hour's jump counts as a single second.
    EXPECT_EQ(gameStats.gameTime, 1);
    EXPECT_EQ(gameStats.avgFPS, 60);
    // After a jump back, ten of the twelve seconds only catch up with the earlier time; the other
    // two take the clock from 1 to 3.
    clock.skip(-10s);
    scheduler.run(12s);
    EXPECT_EQ(gameStats.gameTime, 3);
}

TEST_F(Loop, TradesOnceEvery300CountedSecondsEvenWhenAnOrderFails) {
    add({.power = -400}, {5, 5});
    // Food brings 100, making 2,000, and power costs 1,500, which leaves 500. The water order then
    // fails and is cleared, while the earlier trades stand: 100 - 1,500 is the income of -1,400.
    gameStats.setMoney(1900);
    gameStats.foodSelling = 50;
    gameStats.powerBuying = 500;
    gameStats.waterBuying = 300;
    scheduler.run(10s);
    EXPECT_THAT(scene.messages, ElementsAre("resources sold: $100", "resources purchased: $1,500"));
    EXPECT_EQ(gameStats.getMoney(), 500);
    EXPECT_EQ(gameStats.waterBuying, 0);
    EXPECT_EQ(gameStats.powerRequired, 400);
    EXPECT_EQ(gameStats.lastThirtyDays.at(Series::income, 1), -1400);

    gameStats.setMoney(5000);
    // Time on a visit is not counted. The 10 seconds before it and the 290 after it make 300, and
    // the next second trades again.
    gameStats.myMap = false;
    scheduler.run(100s);
    gameStats.myMap = true;
    scheduler.run(290s);
    EXPECT_EQ(gameStats.totalPowerPurchased, 500);
    scheduler.run(1s);
    EXPECT_EQ(gameStats.totalPowerPurchased, 1000);
}

TEST_F(Loop, OneLevelIsGainedForEachPopUp) {
    // Enough experience for level 3, yet the level stays at 1 while income cannot be collected.
    gameStats.xp = sim.tables.xpLevels.endOf(2);
    scheduler.run(2s);
    EXPECT_EQ(gameStats.level, 1);
    gameStats.canCollectIncome = true;
    for (int level : {2, 3, 3}) {
        scheduler.run(3s);
        EXPECT_EQ(gameStats.level, level);
        // Closing the pop-up lets the next level come; the second 3 in the list shows that nothing
        // follows once the experience is used up.
        scene.popUp = false;
    }
}

TEST_F(Loop, TheSweepCollectsOutsideToolsAndSaves) {
    gameStats.canCollectIncome = true;
    gameStats.gameTime = 1000;
    // Shops at both ends of the map show that the sweep reaches across all of it.
    for (TilePos corner : {TilePos{1, 101}, TilePos{200, 100}}) {
        Tile& shop = add({.type = BuildingType::commercial, .yield = 6000, .timeToYield = 10}, corner);
        shop.canYield = true;
        shop.timeLastYield = 1;
    }
    // An open tool holds back collection but not the save, which begins on frame 401.
    scene.tool = true;
    stepFrames(400);
    EXPECT_FALSE(gameStats.hasDoneFullCollection);
    stepFrames(1);
    EXPECT_TRUE(gameStats.saving);
    EXPECT_EQ(gameStats.getMoney(), Purse::startMoney);

    scene.tool = false;
    scheduler.run(8s);
    // Two shops at four times their yield of 6,000 make 48,000.
    EXPECT_EQ(gameStats.lastThirtyDays.at(Series::income, 1), 2 * 4 * 6000);
    EXPECT_EQ(gameStats.messageLog.back().message, "collected: $48k");
    EXPECT_TRUE(saveFiles.loadMap());

    gameStats.xp = 42;
    // Eight rounds of 402 frames leave the old record in place, and the ninth writes the new
    // experience.
    stepFrames(8 * 402);
    EXPECT_EQ(saveFiles.loadRecord()->xp(), 0);
    stepFrames(402);
    EXPECT_EQ(saveFiles.loadRecord()->xp(), 42);
}

TEST_F(Loop, AdviceComesInThe31stFreeSecondAndThenEvery121) {
    gameStats.cityAdvisor = true;
    // Seconds under an overlay do not count as free, so the wait begins only when it closes.
    scene.overlay = true;
    scheduler.run(60s);
    scene.overlay = false;
    scheduler.run(30s);
    EXPECT_THAT(scene.messages, testing::IsEmpty());
    // Brings the free seconds to 151. The first advice came at 31 and the next is due at 31 + 121
    // = 152, one second later.
    scheduler.run(121s);
    EXPECT_THAT(scene.messages, ElementsAre("well done! city happiness is 100%"));
    scheduler.run(1s);
    EXPECT_EQ(scene.messages.back(), "you have no power to run your city");
}

TEST_F(Loop, TheAdvisorNamesTheMostPressingProblem) {
    struct Case {
        int turn;
        void (*change)(GameStats&);
        std::string text;
    };
    // Several cases hold two problems at once to fix their order: missing trash service comes
    // before missing roads, and missing roads before a power shortage. The turn matters too, as
    // the milder warnings are tried on later turns such as 5, 10 and 15.
    for (const Case& each : std::vector<Case>{
             {1, [](GameStats&) {}, ""},
             {1, [](GameStats& s) { s.trash = 0, s.buildingsWithoutRoads = 1; },
              "you have no trash services in your city"},
             {1, [](GameStats& s) { s.powerRequired = 200, s.buildingsWithoutRoads = 1; },
              "there are buildings that need roads"},
             {1, [](GameStats& s) { s.powerRequired = 95, s.waterSelling = 101; },
              "you do not have enough water to run your city"},
             {5, [](GameStats& s) { s.powerRequired = 95; }, "you are running low on power for your city"},
             {1, [](GameStats& s) { s.pollution = 1, s.residential = 100; },
              "there is too much pollution in your city"},
             {1, [](GameStats& s) { s.residential = 100; },
              "your city has critical unemployment. add more jobs"},
             {1, [](GameStats& s) { s.residential = 100, s.industrial = 75; },
              "your city has low unemployment"},
             {1, [](GameStats& s) { s.residential = 100, s.industrial = 90; }, ""},
             {1, [](GameStats& s) { s.commercial = 20; },
              "your city is critically short staffed. add more residents"},
             {10, [](GameStats& s) { s.rt_Happiness = 0.875; },
              "you need to increase happiness. city happiness is 88%"},
             {15, [](GameStats& s) { s.incomeMultiplier = 0.6; },
              "income is critical. balance your employment and increase happiness to earn more"},
         }) {
        // Fresh figures for each case, with 100 of each utility, so a change such as powerRequired
        // = 95 means 95% in use.
        GameStats figures;
        figures.power = figures.water = figures.trash = 100;
        each.change(figures);
        EXPECT_EQ(giveAdvice(figures, each.turn, language, random).value_or(Announcement{}).text, each.text);
    }
}

} // namespace
} // namespace plotmere
