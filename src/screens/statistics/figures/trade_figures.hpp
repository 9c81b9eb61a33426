#pragma once

#include <array>
#include <string_view>

namespace plotmere {
struct GameStats;
}

namespace plotmere::stats {

/// How one resource stands. Amounts are units a trade.
struct TradeRow {
    /// A translation key.
    std::string_view id;
    /// Money a unit.
    double exchangeRate = 0;
    double cityHas = 0, cityUsing = 0;
    /// As stored, but no more than is spare and than may be ordered.
    double selling = 0, buying = 0;
    double GameStats::*storedSelling = nullptr;
    double GameStats::*storedBuying = nullptr;

    bool isFood() const { return id == "food"; }
    double spare() const { return cityHas - cityUsing; }
    double available() const { return spare() - selling; }
    bool runsShort() const { return available() + buying < 0; }

    /// The whole amounts up to which the player may choose.
    double sellingMax() const;
    double buyingMax() const;

    /// Whole; buying is measured against what the city uses, the others against what it has.
    double usingPercent() const;
    double sellingPercent() const;
    double buyingPercent() const;
    double availablePercent() const;
};

struct Trading {
    /// Power, water, trash and food.
    std::array<TradeRow, 4> rows;
    /// Money a trade, from the amounts as they are stored.
    double income = 0, cost = 0;
};

Trading tradingOf(const GameStats& gameStats);

/// Stores the amounts, held within the row's limits.
void setTrade(GameStats& gameStats, const TradeRow& row, double selling, double buying);

} // namespace plotmere::stats
