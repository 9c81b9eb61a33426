/*
 * A completed challenge or achievement is marked by an `active` flag, and each call of
 * `payNextReward` settles the first one it finds. The flag's index also picks the row in the
 * tables, which holds the name and the reward. `award` then announces the payment, while `credit`
 * changes the balance.
 */
#include "city/simulation/rewards.hpp"

#include "frame/core/formatting.hpp"
#include "frame/core/language.hpp"
#include "state/game_stats.hpp"

#include <fmt/core.h>

namespace plotmere {
namespace {

constexpr int rockets = 5;
constexpr double moneyPerIcon = 1000;
constexpr int firstLevelAskedToRate = 16;

template <class Record>
std::optional<std::size_t> firstActive(const std::vector<Record>& records) {
    const auto found = std::ranges::find(records, true, &Record::active);
    return found == records.end() ? std::nullopt : std::optional<std::size_t>(found - records.begin());
}

} // namespace

void Rewards::payNextReward() {
    // `||` stops at the first success, so achievements wait until no challenge is active.
    const bool hasPaid = payChallenge() || payAchievement();
    if (hasPaid && use.gameStats.level >= firstLevelAskedToRate && !use.gameStats.appRated) {
        // A further reward within the ten seconds starts the wait anew, so the prompt does not
        // come up twice.
        ratingPrompt.cancel();
        ratingPrompt = scope.after(10s, [this] { use.display->promptAppRating(); });
    }
}

bool Rewards::payChallenge() {
    const std::optional<std::size_t> index = firstActive(use.gameStats.challenges);
    if (!index)
        return false;
    // The flag goes down before the payment, so the next call cannot pay this challenge again.
    use.gameStats.challenges[*index].active = false;
    const Challenge& challenge = use.tables.challenges[*index];
    award(fmt::format("{} ({})", use.language.translate("new challenge"),
                      use.language.translate(challenge.name)),
          challenge.reward);
    return true;
}

bool Rewards::payAchievement() {
    const std::optional<std::size_t> index = firstActive(use.gameStats.achievements);
    if (!index)
        return false;
    use.achievements.markPaid(*index);
    // The check must follow `markPaid`. Once nothing is left to pay, a recalculation a second
    // later looks for further stars.
    if (use.gameStats.achievementsActive == 0)
        scope.after(1s, [this] { use.achievements.recalculateAchievements(); });

    const Achievement& achievement = use.tables.achievements[*index];
    // Stars count from 1 and the array from 0: star 3 pays `stars[2]`. An active achievement must
    // therefore have a star of at least 1.
    const int star = use.gameStats.achievements[*index].star;
    award(fmt::format("{} ({}, {})", use.language.translate("new achievement"),
                      use.language.translate(achievement.name), use.language.translate("level <>", star)),
          achievement.stars[star - 1].reward);
    return true;
}

void Rewards::award(const std::string& occasion, const Reward& reward) {
    const std::string lead =
        use.language.isEnglish() ? "you have been awarded " : use.language.translate("reward") + ": ";
    // The call to `credit` inside the text is what pays the reward, so this message cannot be
    // dropped or made conditional without losing the payment.
    use.announcer->addMessage(
        {.text = fmt::format("{}. {}{}", occasion, lead, credit(reward)), .duration = 6s});
    use.display->addFireworks(rockets);
}

// Gives the reward in words.
std::string Rewards::credit(const Reward& reward) {
    const Language& language = use.language;
    // The order of the checks decides: 5000 money with 3 gold pays the money alone, shown as 5
    // icons.
    if (reward.money > 0) {
        use.gameStats.addMoney(reward.money);
        use.display->animateResourcesIcon(Currency::money, reward.money / moneyPerIcon);
        return "$" + commaValue(language, reward.money);
    }
    if (reward.gold > 0) {
        use.gameStats.addGold(reward.gold);
        use.display->animateResourcesIcon(Currency::gold, reward.gold);
        return commaValue(language, reward.gold) + " " + language.translate("gold");
    }
    // Reached whenever neither money nor gold is above 0, so an empty reward is announced as 0
    // diamonds.
    use.gameStats.addDiamonds(reward.diamonds);
    use.display->animateResourcesIcon(Currency::diamonds, reward.diamonds);
    return commaValue(language, reward.diamonds) + " " + language.translate("diamonds");
}

} // namespace plotmere
