#pragma once

#include "screens/statistics/figures/trade_figures.hpp"
#include "screens/statistics/page.hpp"

namespace plotmere::stats {

/// Amounts of the resource, as the dialog's sliders and keypads set them.
struct TradeAmounts {
    double selling;
    double buying;
};

/// Lets the player set what is sold and bought of one resource. `building` is the id of one that provides it.
/// It opens on `amounts`, or else on the trade that holds. Nothing is stored before CONFIRM, which then calls
/// `onTraded`, which must not hold the screen: a screen made afresh for a new window shape opens the dialog
/// again as it stands.
void showTradeDialog(const Page& page, const TradeRow& row, std::string_view building,
                     const std::function<void()>& onTraded, std::optional<TradeAmounts> amounts = {});

enum class TradeSide : std::uint8_t { selling, buying };

/// As the keypad of `side` does, in the trade dialog that is up over `screen`, if there is one.
void enterTradeAmount(const Group& screen, TradeSide side, double amount);

} // namespace plotmere::stats
