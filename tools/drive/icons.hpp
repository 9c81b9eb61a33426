#pragma once

#include "scene/hud/icon_sheet.hpp"

namespace drive {

class Driver;

/// Where the topmost visible button with this icon is on the screen, if there is one.
std::optional<engine::Point> findIcon(Driver& driver, plotmere::Icon icon);
/// Throws when there is none.
void tapIcon(Driver& driver, plotmere::Icon icon);

} // namespace drive
