/*
 * Prepares the trade rows of power, water, trash and food, and writes a player's choice back. Each
 * row carries member pointers to its stored selling and buying amounts, so the same code reads and
 * sets every good without knowing which one it is.
 */
#include "screens/statistics/figures/trade_figures.hpp"

#include "city/simulation/utilities.hpp"
#include "frame/core/numbers.hpp"

namespace plotmere::stats {
namespace {

/// Anything is all of nothing.
double percentOf(double part, double whole, double most = 100) {
    // Selling 5 of 0 gives 100 per cent, and 0 of 0 gives 0. The result is whole and never exceeds
    // most.
    return mclamp(roundHalfUp(divideOr(part, whole, part > 0 ? 1 : 0) * 100), 0, most);
}

TradeRow rowOf(const Utility& utility, const GameStats& gameStats) {
    return {.id = utility.name,
            .exchangeRate = utility.price,
            .cityHas = gameStats.*utility.produced,
            .cityUsing = gameStats.*utility.required,
            .storedSelling = utility.selling,
            .storedBuying = utility.buying};
}

} // namespace

double TradeRow::sellingMax() const {
    // Rounded up, so a spare 3.2 allows 4; a deficit allows 0.
    return std::max(0.0, std::ceil(spare()));
}

double TradeRow::buyingMax() const {
    return std::ceil(mostBoughtPerRequired * cityUsing);
}

double TradeRow::usingPercent() const {
    return percentOf(cityUsing, cityHas);
}

double TradeRow::sellingPercent() const {
    return percentOf(selling, cityHas);
}

double TradeRow::buyingPercent() const {
    return percentOf(buying, cityUsing, mostBoughtPerRequired * 100);
}

double TradeRow::availablePercent() const {
    // Worked out from the rounded percentages, so the parts of a bar fit together: 60 used and 25
    // sold leave 15.
    return cityHas > 0 ? mclamp(100 - usingPercent() - sellingPercent(), 0, 100) : 0;
}

Trading tradingOf(const GameStats& gameStats) {
    const TradeRow food{.id = "food",
                        .exchangeRate = limits::sellPrice.food,
                        .cityHas = gameStats.food,
                        .storedSelling = &GameStats::foodSelling,
                        .storedBuying = &GameStats::foodBuying};
    Trading trading{{rowOf(utilities[0], gameStats), rowOf(utilities[1], gameStats),
                     rowOf(utilities[2], gameStats), food}};
    for (TradeRow& row : trading.rows) {
        // Income and cost use the stored amounts, while the row shows them clamped to what the
        // city can spare or needs now.
        trading.income += gameStats.*row.storedSelling * row.exchangeRate;
        trading.cost += gameStats.*row.storedBuying * row.exchangeRate;
        row.selling = mclamp(gameStats.*row.storedSelling, 0, std::max(0.0, row.spare()));
        row.buying = mclamp(gameStats.*row.storedBuying, 0, mostBoughtPerRequired * row.cityUsing);
    }
    return trading;
}

void setTrade(GameStats& gameStats, const TradeRow& row, double selling, double buying) {
    // The sign of the input is dropped, so -5 is taken as 5. The limits come from the row as it
    // was built, so pass one made from the current statistics.
    gameStats.*row.storedSelling = mclamp(std::abs(selling), 0, row.sellingMax());
    gameStats.*row.storedBuying = mclamp(std::abs(buying), 0, row.buyingMax());
}

} // namespace plotmere::stats
