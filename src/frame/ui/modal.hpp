#pragma once

#include "frame/ui/kit.hpp"

namespace plotmere::ui {

/// A group above everything that is there, with its origin at the centre of the screen.
Group addModalGroup(const Kit& kit, Point offset = {});

/// A group with its origin at the centre of the screen, where it stays when the window changes.
Group addCentredGroup(const Kit& kit, const Group& parent);

/// Runs `layOut` now, and again each time the window changes, for as long as `node` is there.
void followScreen(const Kit& kit, const Node& node, std::function<void()> layOut);

/// As `addModalGroup`, for a pop-up that types: it sets `isUserInput` while it lasts, and goes when `owner`
/// ends.
Group addTypingGroup(const Kit& kit, Scope& owner, Point offset);

/// Calls back when the back key comes up while the pop-up is the latest to have asked.
void onBackKey(const Kit& kit, const Group& popup, std::function<void()> callback);

} // namespace plotmere::ui
