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
};

/// Shows it with its pointer on `tip`. A touch on anything but its tabs and its action dismisses it.
void showUpgradePopup(const ui::Kit& kit, const Group& parent, Point tip, UpgradePopup popup);

} // namespace plotmere
