/*
 * Checks how game tables and a player's progress become lists of goals, and how a building is
 * described on its card. The fixture supplies loaded tables, an empty progress and a language; the
 * list tests fill in progress first and then ask for the list.
 */
#include "city/grid/city.hpp"
#include "city/simulation/game_tables.hpp"
#include "frame/core/catalogue.hpp"
#include "screens/achievements/goals.hpp"
#include "screens/common/show_me_card.hpp"
#include "state/game_stats.hpp"
#include "support/headless.hpp"

#include <gmock/gmock.h>

namespace plotmere {
namespace {

using testing::ElementsAre;
using testing::Field;

// Base classes are built before members, so files is ready when the tables load from it.
struct Goals : testing::Test, support::Headless {
    GameTables tables = GameTables::load(files);
    Progress progress;
};

auto named(const char* name) {
    return Field(&Goal::name, name);
}

TEST_F(Goals, AchievementsCountStarsAndFinishedOnesComeLastInEitherOrder) {
    tables.achievements = {{.name = "b"}, {.name = "a"}, {.name = "d"}, {.name = "c"}};
    // The fourth achievement, c, has no progress and counts as no stars: 3 + 5 + 5 + 0 out of 4 x
    // 5 is 13 of 20. The 140 percent of b is capped at a fraction of 1, and its gold is named
    // rather than its diamonds.
    progress.achievements = {
        {.star = 3, .percent = 140, .rewardGold = 15, .rewardDiamonds = 2}, {.star = 5}, {.star = 5}};
    GoalList list = listAchievements(tables, progress, language);
    EXPECT_EQ(list.completed, 13);
    EXPECT_EQ(list.total, 20);
    EXPECT_EQ(list.goals[0].reward, "15 gold");
    EXPECT_EQ(list.goals[0].fraction, 1);

    // Only b and c are unfinished. The direction reverses the order inside each group but does not
    // swap the groups.
    list.sort(true);
    EXPECT_THAT(list.goals, ElementsAre(named("b"), named("c"), named("a"), named("d")));
    list.sort(false);
    EXPECT_THAT(list.goals, ElementsAre(named("c"), named("b"), named("d"), named("a")));
}

TEST_F(Goals, AChallengeIsDescribedInThePlayersLanguage) {
    progress.challenges = {{.complete = true, .message = "Build a Zoo", .translation = "1 Tierpark"}};
    const GoalList list = listChallenges(tables, progress, language);
    EXPECT_EQ(list.completed, 1);
    EXPECT_EQ(list.total, std::ssize(tables.challenges));
    EXPECT_EQ(list.goals[0].description, "build a zoo");
    // The description is put into words when the list is made, so a change of language needs a new
    // list.
    language.setLanguage("de");
    EXPECT_EQ(listChallenges(tables, progress, language).goals[0].description, "1 tierpark");
}

TEST_F(Goals, OnlyAsManyCopiesAreTickedAsTheCityHas) {
    const Catalogue catalogue = Catalogue::load(files);
    const BuildingSpec *home = catalogue.getBuilding("r186"), *plant = catalogue.getBuilding("u7");
    City city(catalogue);
    city.buildingsPlaced.add(*plant);
    // One plant is placed and two are asked for, so only the first is ticked. The home comes first
    // although it was asked for second.
    EXPECT_THAT(
        requiredCopies({"u7", "r186", "u7"}, city),
        ElementsAre(RequiredCopy{home, false}, RequiredCopy{plant, true}, RequiredCopy{plant, false}));
}

TEST_F(Goals, TheCardOfAnArcologyNamesItsKindOfJobs) {
    const BuildingSpec row{.type = BuildingType::arcology,
                           .size = 4,
                           .residential = 2000,
                           .jobs = 300,
                           .employment = "commercial"};
    // The kind of jobs follows their number as a fact with an empty title.
    EXPECT_THAT(showMeFacts(row, "free", language),
                ElementsAre(Fact{"price", "free"}, Fact{"type", "arcology"}, Fact{"residents", "2,000"},
                            Fact{"employs", "300"}, Fact{"", "commercial"}, Fact{"size", "4 x 4"}));
}

} // namespace
} // namespace plotmere
