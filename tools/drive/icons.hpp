#pragma once

#include "scene/hud/icon_sheet.hpp"

namespace drive {

class Driver;

/// Where a visible button with this icon is on the screen: on a pop-up in the world, or else on a bar.
std::optional<engine::Point> findIcon(Driver& driver, plotmere::Icon icon);
/// Throws when there is none.
void tapIcon(Driver& driver, plotmere::Icon icon);

} // namespace drive
