#pragma once

#include "frame/ui/kit.hpp"
#include "screens/buildinginfo/upgrades.hpp"

namespace plotmere {

struct UpgradePopup {
    /// One level, and all that remain.
    std::array<UpgradeQuote, 2> quotes;
    double money = 0;
    /// Translated; may be empty.
    std::string heading;
    /// Called, once the pop-up has gone, with the quote that was chosen. It may be more than the player has.
    std::function<void(const UpgradeQuote&)> onChosen;
    /// Of `quotes`: the tab shown, first and then as the player chooses.
    std::size_t tab = 0;
};

/// Shows it with its pointer on `tip`, and returns its group. A touch on anything but its tabs and its action
/// dismisses it.
Group showUpgradePopup(const ui::Kit& kit, const Group& parent, Point tip, UpgradePopup popup);

/// The tab that the pop-up shows, unless it has gone or is going.
std::optional<std::size_t> shownTab(const Group& popup);

} // namespace plotmere
