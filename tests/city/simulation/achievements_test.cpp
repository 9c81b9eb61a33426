/*
 * Sets city figures or places buildings, evaluates achievements and challenges, and then reads
 * progress records and the messages of the scene. Earning and paying are separate steps: evaluate
 * marks what is due, and payAll hands it out one reward at a time while the scheduler runs. A test
 * that looks at messages or money therefore has to call both, in that order.
 */
#include "city/simulation/simulation_fixture.hpp"

namespace plotmere {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Awards : public SimulationTest {
protected:
    // Evaluates the untouched city first, so each test starts from filled records.
    Awards() { evaluate(); }

    void evaluate() {
        sim.achievements.recalculateAchievements();
        sim.achievements.recalculateChallenges();
    }

    /// Until nothing more falls due.
    void payAll() {
        // Starting from -1, the largest size_t, guarantees a first round. A round pays one reward
        // and lets five seconds pass, and the loop ends once a round has added no message.
        for (std::size_t told = -1; told != scene.messages.size(); scheduler.run(5s)) {
            told = scene.messages.size();
            sim.rewards.payNextReward();
        }
    }

    // Finds the row by name and uses its position in gameStats, so both lists must keep the same
    // order.
    AchievementProgress& achievement(std::string_view name) {
        const auto& rows = sim.tables.achievements;
        return gameStats.achievements.at(std::ranges::find(rows, name, &Achievement::name) - rows.begin());
    }

    ChallengeProgress& challenge(std::string_view name) {
        const auto& rows = sim.tables.challenges;
        return gameStats.challenges.at(std::ranges::find(rows, name, &Challenge::name) - rows.begin());
    }

    auto paymentsFor(const std::string& text) {
        return std::ranges::count_if(scene.messages, testing::Matches(HasSubstr(text)));
    }
};

TEST_F(Awards, StarsArePaidOneByOneAndNeverFall) {
    gameStats.totalBuildingsResidential = 100;
    gameStats.level = 16;
    evaluate();
    // Evaluating again before payment must not add a second star; levels 2 and 3 follow only
    // during payAll.
    evaluate();
    EXPECT_EQ(achievement("house builder").star, 1);
    payAll();
    EXPECT_THAT(scene.messages,
                ElementsAre("new achievement (house builder, level 1). you have been awarded $5,000",
                            HasSubstr("level 2"), HasSubstr("level 3")));
    // Level 1 brings 5,000, so levels 2 and 3 bring the other 95,000.
    EXPECT_EQ(gameStats.getMoney(), Purse::startMoney + 100'000);
    scheduler.run(10s);
    EXPECT_EQ(scene.ratingPrompts, 1);

    // A lower figure moves the progress towards the next target, 15 of 150 being 10%, but takes no
    // star away.
    gameStats.totalBuildingsResidential = 15;
    evaluate();
    EXPECT_EQ(achievement("house builder").star, 3);
    EXPECT_EQ(achievement("house builder").progress, "10%");
    EXPECT_EQ(achievement("house builder").message, "build 150 residential buildings");
}

TEST_F(Awards, NothingIsEarnedOnAVisit) {
    gameStats.myMap = false;
    gameStats.totalBuildingsResidential = 100;
    put("r55", {10, 10});
    evaluate();
    payAll();
    EXPECT_THAT(scene.messages, testing::IsEmpty());
}

TEST_F(Awards, AChallengeIsPaidOnceAndBeforeAnyStar) {
    put("i2", {10, 10});
    put("c1", {20, 20});
    put("m19", {30, 30});
    evaluate();
    // Two of three parts stand, and 66.7% is cut to 66%. The list of buildings still names the
    // parts already built.
    EXPECT_EQ(challenge("farmer").progress, "66%");
    EXPECT_EQ(challenge("farmer").translation, "build: farm, 2x farm shop");
    EXPECT_THAT(challenge("farmer").buildings, ElementsAre("i2", "c1", "c1"));
    EXPECT_THAT(challenge("airline pilot").buildings, ElementsAre("m19", "m19", "m19", "m19", "m22", "m14"));

    put("c1", {22, 22});
    gameStats.totalRoadsPlaced = 100;
    evaluate();
    // Losing the farm after completion must not cancel the reward, and rebuilding it later must
    // not earn a second one.
    removeBuilding(city, {10, 10});
    evaluate();
    payAll();
    put("i2", {10, 10});
    evaluate();
    payAll();
    EXPECT_THAT(scene.messages, ElementsAre(HasSubstr("new challenge (farmer)"), HasSubstr("roadworker")));
}

TEST_F(Awards, TheChallengeMasterLosesNoStarAndCostsNoOtherOne) {
    for (int i = 0; i < 30; ++i)
        gameStats.challenges[i].complete = true;
    gameStats.totalBuildingsSports = 2;
    evaluate();
    // The repeated evaluation must neither drop the star still waiting to be paid nor pay it
    // twice.
    evaluate();
    payAll();
    EXPECT_EQ(paymentsFor("challenge master"), 2);
    EXPECT_EQ(paymentsFor("team builder"), 1);
    EXPECT_EQ(gameStats.getGold(), Purse::startGold + 5 + 10);
}

TEST_F(Awards, TheMasterfulHostCountsEveryStarButItsOwnLast) {
    for (int i = 0; i < 20; ++i)
        gameStats.achievements[i].star = 5;
    evaluate();
    EXPECT_EQ(achievement("masterful host").percent, 64);
    EXPECT_EQ(achievement("masterful host").rewardGold, 10);
    EXPECT_EQ(achievement("masterful host").message, "complete 40% of the achievements");
    payAll();

    for (AchievementProgress& record : gameStats.achievements)
        record.star = 5;
    // Its own last star is the only one left open here, so it must fall due without counting
    // itself.
    achievement("masterful host").star = 4;
    evaluate();
    payAll();
    EXPECT_THAT(scene.messages.back(), HasSubstr("(masterful host, level 5). you have been awarded 25 gold"));
}

} // namespace
} // namespace plotmere
