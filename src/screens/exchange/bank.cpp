/*
 * Carries out currency exchanges in three timed steps: exchange() announces and logs at once,
 * settle() moves the amounts a second later, and achievements and the upload save follow two
 * seconds after that. The gain is fixed at the first step, so later changes to the terms do not
 * alter it.
 */
#include "screens/exchange/bank.hpp"

#include "city/simulation/achievements.hpp"
#include "city/storage/map_saver.hpp"
#include "frame/core/formatting.hpp"
#include "frame/core/language.hpp"
#include "state/data_server.hpp"
#include "state/game_stats.hpp"

namespace plotmere {

void Bank::exchange(const ExchangeTerms& terms, double amount) {
    const double gain = terms.gainFor(amount);
    const std::string message = use.language.translate(terms.kind.message, commaValue(use.language, amount),
                                                       commaValue(use.language, gain));
    use.announcer.addMessage({message});
    use.dataServer.logEvent(message);
    scope.after(1s, [this, got = terms.kind.got, amount, gain] { settle(got, amount, gain); });
}

void Bank::settle(Currency got, double amount, double gain) {
    // Funds may have been spent during the second's wait, so they are read afresh; if they fall
    // short, nothing is changed and a message says so.
    if (const ExchangeTerms now = termsFor(got); now.held < amount)
        return use.announcer.addMessage({now.shortFundsText(use.language, amount)});

    GameStats& gameStats = use.gameStats;
    switch (got) {
    case Currency::money:
        gameStats.addGold(-amount);
        gameStats.addMoney(gain);
        gameStats.totalGoldSpent += amount;
        gameStats.goldExchangedForMoney += amount;
        break;
    case Currency::gold:
        gameStats.addGold(gain);
        gameStats.addMoney(-amount);
        gameStats.totalMoneySpent += amount;
        gameStats.moneyExchangedForGold += amount;
        break;
    case Currency::diamonds:
        gameStats.addDiamonds(gain);
        gameStats.totalFoodCollected -= amount;
        gameStats.foodExchangedForDiamonds += amount;
        break;
    }
    // Achievements are recalculated first, so that the save comes after any change they make.
    scope.after(2s, [this] {
        use.achievements.recalculateAchievements();
        use.mapSaver.saveMap({.upload = true});
    });
}

} // namespace plotmere
