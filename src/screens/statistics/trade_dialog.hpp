#pragma once

#include "screens/statistics/figures/trade_figures.hpp"
#include "screens/statistics/page.hpp"

namespace plotmere::stats {

/// Lets the player set what is sold and bought of one resource. `building` is the id of one that provides it.
/// Nothing is stored before CONFIRM, which then calls `onTraded`.
void showTradeDialog(const Page& page, const TradeRow& row, std::string_view building,
                     const std::function<void()>& onTraded);

} // namespace plotmere::stats
