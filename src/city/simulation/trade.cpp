/*
 * Settles the trade in utilities and food against the player's money and books it in the
 * statistics. Money moves by exact amounts, while the returned totals and the income series take
 * whole numbers.
 */
#include "city/simulation/trade.hpp"

#include "city/simulation/utilities.hpp"

#include <cmath>

namespace plotmere {
namespace {

double sell(GameStats& gameStats, double amount, double price, double& totalSold) {
    if (amount <= 0)
        return 0;
    totalSold += amount;
    gameStats.addMoney(amount * price);
    return amount * price;
}

} // namespace

double sellResources(GameStats& gameStats) {
    double fromUtilities = 0;
    for (const Utility& utility : utilities)
        fromUtilities +=
            sell(gameStats, gameStats.*utility.selling, utility.price, gameStats.*utility.totalSold);
    const double fromFood =
        sell(gameStats, gameStats.foodSelling, limits::sellPrice.food, gameStats.totalFoodSold);
    gameStats.totalValueCollectFromUtilities += fromUtilities;
    gameStats.totalValueCollectFromFarming += fromFood;

    // 2.5 from utilities and 1.75 from food make 4.25, of which 4 is booked as income. Proceeds
    // below 1 leave the series alone.
    const double proceeds = std::floor(fromUtilities + fromFood);
    if (proceeds > 0)
        gameStats.lastThirtyDays.today(Series::income) += proceeds;
    return proceeds;
}

Purchase buyResources(GameStats& gameStats) {
    Purchase purchase;
    for (const Utility& utility : utilities) {
        double& amount = gameStats.*utility.buying;
        const double cost = amount * utility.price;
        if (amount <= 0)
            continue;
        // An order is bought whole or cancelled, and a cheaper one after it can still go through.
        // With 100 in money and costs of 60, 50 and 30, the first and third are bought and the
        // second is set to 0.
        if (gameStats.getMoney() < cost) {
            amount = 0;
            purchase.fellShort = true;
        } else {
            gameStats.*utility.totalPurchased += amount;
            gameStats.addMoney(-cost);
            purchase.cost += cost;
        }
    }
    purchase.cost = std::floor(purchase.cost);
    if (purchase.cost > 0) {
        gameStats.totalSpentOnUtilities += purchase.cost;
        gameStats.totalMoneySpent += purchase.cost;
        gameStats.lastThirtyDays.today(Series::income) -= purchase.cost;
    }
    return purchase;
}

} // namespace plotmere
