/*
 * Checks the rules that the player's statistics keep by themselves: whole, non-negative amounts in
 * the purse, a message log of limited length, and daily series that shift by a day.
 */
#include "state/game_stats.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace plotmere {
namespace {

TEST(Purse, FloorsEveryAmountAndNeverGoesNegative) {
    // The sum is floored, not the amount added: 50 - 0.5 gives 49 and 50 + 0.9 stays 50. An amount
    // that is not finite changes nothing.
    const struct {
        double held, added, result;
    } cases[] = {{50, -0.5, 49},      {50, 0.9, 50}, {50, -80, 0},
                 {1e15 - 1, 1, 1e15}, {50, NAN, 50}, {50, INFINITY, 50}};
    for (const auto& [held, added, result] : cases) {
        Purse purse;
        purse.setGold(held);
        purse.addGold(added);
        EXPECT_EQ(purse.getGold(), result) << held << " + " << added;
    }
}

TEST(MessageLog, SkipsProgressNotesAndKeepsTheLatest250) {
    GameStats stats;
    stats.logMessage("", 1);
    stats.logMessage("preparing your city...", 1);
    EXPECT_TRUE(stats.messageLog.empty());

    for (int number = 1; number <= 251; ++number)
        stats.logMessage(std::to_string(number), number);
    ASSERT_EQ(stats.messageLog.size(), 250u);
    // The 251st message pushed the first one out.
    EXPECT_EQ(stats.messageLog.front().message, "2");
    EXPECT_EQ(stats.messageLog.back().time, 251);
}

TEST(DailySeries, ANewDayShiftsTheBegunSeriesAndKeepsSixtyDays) {
    DailySeries history;
    for (int day = 1; day <= 70; ++day) {
        history.today(Series::income) += day;
        history.shift();
    }
    EXPECT_EQ(history.at(Series::income, 1), 0);
    // After the last shift entry 1 is the new, empty day, so entry n holds day 72 - n: entry 2 is
    // day 70 and entry 60 is day 12. A series never begun gets no entries from shifting.
    EXPECT_EQ(history.at(Series::income, 2), 70);
    EXPECT_EQ(history.at(Series::income, 60), 12);
    EXPECT_EQ(history.at(Series::income, 61), 0);
    EXPECT_TRUE(history.entries(Series::food).empty());
}

} // namespace
} // namespace plotmere
