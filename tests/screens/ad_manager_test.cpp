/*
 * Drives AdManager through loading, consent and rewards without a real advert network. The fixture
 * is itself the AdNetwork handed to the manager: it keeps the listener it gets in start, answers
 * loads at once and counts what is shown, rewarded or apologised for. Time passes only when a test
 * runs the scheduler, so delays can be checked to the second.
 */
#include "frame/core/run_state.hpp"
#include "screens/adverts/ad_manager.hpp"
#include "state/game_stats.hpp"

#include <gmock/gmock.h>

namespace plotmere {
namespace {

/// Five tiers behind a consent form; the test answers for it.
struct AdManagerTest : testing::Test, AdNetwork {
    AdManagerTest() {
        adManager.setCallback([this] { ++rewards; });
    }

    int tierCount() const override { return 5; }
    Consent consent() const override { return given; }
    void askForConsent() override { given = Consent::asking; }
    void start(AdListener& to) override { (listener = &to)->started(); }
    // Answers before returning, so one scheduler step can run through several tiers. A tierInStock
    // of 0 makes every load fail, as the tiers asked for start at 1.
    void load(int tier) override {
        asked.push_back(tier);
        tier == tierInStock ? listener->loaded() : listener->failed();
    }
    void show(int, bool) override { ++shown; }

    engine::Scheduler scheduler;
    GameStats gameStats;
    RunState run{.gameOnline = true};
    // Has to follow scheduler, gameStats and run, which it is built from, since members are
    // initialised in order of declaration.
    AdManager adManager{scheduler, {gameStats, run, {this}, [this] { ++apologies; }}};
    AdListener* listener = nullptr;
    Consent given = Consent::notRequired;
    int tierInStock = 1;
    std::vector<int> asked;
    int shown = 0, rewards = 0, apologies = 0;
};

TEST_F(AdManagerTest, WaitsToBeOnlineThenFallsThroughTheTiersAndRetriesFromTheTop) {
    run.gameOnline = false;
    adManager.init();
    run.gameOnline = true;
    tierInStock = 0;
    scheduler.run(59s);
    adManager.play();
    EXPECT_EQ(apologies, 1);
    tierInStock = 2;
    // Crosses the one-minute mark after the five failures, which brings the second round of loads.
    scheduler.run(2s);
    EXPECT_THAT(asked, testing::ElementsAre(1, 2, 3, 4, 5, 1, 2));
    EXPECT_TRUE(adManager.isAdAvailable());
}

TEST_F(AdManagerTest, ARefusalEndsThePollAndConsentShowsOneAdvert) {
    adManager.init();
    scheduler.step();
    for (const Consent answer : {Consent::required, Consent::obtained}) {
        given = Consent::required;
        adManager.play();
        // The first press has moved consent to asking, so this one arrives while the form is open
        // and must not earn a second advert.
        adManager.play();
        given = answer;
        scheduler.run(1s);
    }
    EXPECT_EQ(shown, 1);
}

TEST_F(AdManagerTest, CountsOneRewardInACoolDown) {
    adManager.init();
    listener->closed(true);
    scheduler.run(89s);
    listener->closed(true);
    EXPECT_FALSE(adManager.isAdAvailable());
    // Completes 90 seconds since the first reward; the close at 89 seconds neither paid nor
    // restarted the wait.
    scheduler.run(1s);
    EXPECT_TRUE(adManager.isAdAvailable());
    EXPECT_EQ(rewards, 1);
}

} // namespace
} // namespace plotmere
