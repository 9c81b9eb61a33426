/*
 * Turns the game's tables and the player's progress records into the goals that the screen lists,
 * and sorts them. Records are matched to table rows by position and not by name, so both must keep
 * the same order. The totals are counted along the way: stars for achievements, whole goals for
 * challenges. requiredCopies() then works out, for a single challenge, which of its buildings the
 * city already has.
 */
#include "screens/achievements/goals.hpp"

#include "city/grid/city.hpp"
#include "city/grid/prices.hpp"
#include "city/simulation/game_tables.hpp"
#include "frame/core/catalogue.hpp"
#include "frame/core/language.hpp"
#include "scene/editing/rules/purchase.hpp"
#include "state/game_stats.hpp"

#include <algorithm>

namespace plotmere {
namespace {

// Shows one currency only: the first amount above zero, in the order money, gold, diamonds. A
// reward of 0 money, 5 gold and 2 diamonds reads as 5 gold.
std::string rewardText(const Reward& reward, const Language& language) {
    using enum BuildPrice::PaidIn;
    for (const BuildPrice sum :
         {BuildPrice{reward.money, money}, {reward.gold, gold}, {reward.diamonds, diamonds}})
        if (sum.amount > 0)
            return priceText(language, sum);
    // Without any amount above zero the text is empty.
    return {};
}

/// A record that has never been evaluated is not there yet.
template <class Record>
Record recordAt(const std::vector<Record>& records, std::size_t place) {
    return place < records.size() ? records[place] : Record{};
}

// Fills what both kinds of goal share. The percentage becomes a fraction within 0 to 1: 45 gives
// 0.45, and 120 gives 1.
template <class Record>
Goal goalOf(const std::string& name, const Record& record, const Language& language) {
    return {.name = name,
            .reward = rewardText({record.rewardMoney, record.rewardGold, record.rewardDiamonds}, language),
            .progress = record.progress,
            .fraction = std::clamp(record.percent / 100, 0.0, 1.0)};
}

} // namespace

void GoalList::sort(bool isAscending) {
    std::ranges::sort(goals, [isAscending](const Goal& a, const Goal& b) {
        // This test ignores the direction, which keeps the finished goals last in both orders.
        if (a.isFinished != b.isFinished)
            return b.isFinished;
        // Descending swaps the operands instead of negating the result. Equal names then compare
        // false both ways, as std::ranges::sort requires.
        return isAscending ? a.name < b.name : b.name < a.name;
    });
}

GoalList listAchievements(const GameTables& tables, const Progress& progress, const Language& language) {
    GoalList list;
    for (const Achievement& row : tables.achievements) {
        // The list grows by one goal per row, so its size before the insertion is the index of the
        // current row.
        const AchievementProgress record = recordAt(progress.achievements, list.goals.size());
        Goal& goal = list.goals.emplace_back(goalOf(row.name, record, language));
        goal.description = record.message;
        goal.stars = record.star;
        goal.isFinished = record.star >= starsPerAchievement;
        list.completed += record.star;
        list.total += starsPerAchievement;
    }
    return list;
}

GoalList listChallenges(const GameTables& tables, const Progress& progress, const Language& language) {
    GoalList list;
    for (const Challenge& row : tables.challenges) {
        const ChallengeProgress record = recordAt(progress.challenges, list.goals.size());
        Goal& goal = list.goals.emplace_back(goalOf(row.name, record, language));
        goal.description = engine::asciiLower(language.isEnglish() ? record.message : record.translation);
        goal.buildings = record.buildings;
        goal.isFinished = record.complete;
        // A bool adds 1 or 0, so this counts the completed challenges.
        list.completed += record.complete;
        ++list.total;
    }
    return list;
}

std::vector<RequiredCopy> requiredCopies(std::vector<std::string> ids, const City& city) {
    std::ranges::sort(ids);
    std::vector<RequiredCopy> copies;
    for (const std::string& id : ids) {
        // An id that the catalogue does not know is skipped, so the result can be shorter than the
        // list of ids.
        if (const BuildingSpec* row = city.catalogue.getBuilding(id)) {
            // Counts the copies of this building listed so far. If three are asked for and the
            // city has two, the counts 0, 1 and 2 are compared with 2, which gives owned, owned,
            // missing.
            const auto earlier = std::ranges::count(copies, row, &RequiredCopy::building);
            copies.push_back({row, earlier < city.buildingsPlaced.of(*row)});
        }
    }
    return copies;
}

} // namespace plotmere
