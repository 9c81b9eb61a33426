#pragma once

#include "frame/core/theme.hpp"
#include "frame/ui/kit.hpp"

#include <functional>

namespace plotmere {

/// The round buttons of the bars and tool bars, by their frames of "images/icons.png".
enum class Icon {
    yes = 1,
    no = 2,
    build = 3, ///< also copies a building
    terrain = 4,
    remove = 5,
    grid = 7,
    flip = 8, ///< also regenerates a forest
    help = 9,
    eye = 10,
    settings = 11,
    info = 12, ///< also the advisor
    upgrade = 13,
    texture = 14,
    menu = 15,
    bulldoze = 16,
    water = 18,
    achievements = 19,
    stats = 20,
    leaderboard = 21,
    home = 22,
    addFriend = 23,
    isFriend = 24,
    offline = 25,
    notifications = 26,
    upgradeAll = 27,
    downgradeAll = 28,
    warehouse = 29,
    play = 30,
    locate = 31,
    hideInterface = 32,
    cityMap = 33,
    enhancedEye = 34,
    ratings = 35,
    transport = 37,
    trees = 41,
};

/// The sheet is cut only once for as long as somebody holds it, as the bars do.
engine::Sheet loadIconSheet(const ui::Kit& kit);
Picture iconPicture(const ui::Kit& kit, Icon icon);
Image addIcon(const ui::Kit& kit, const Group& parent, Icon icon, Point position = {},
              double size = theme::iconSize);

/// Makes a control of the bars: it takes all touches, and acts when one that began on it ends on it.
void onControlTap(const Node& control, std::function<void(const TouchEvent&)> action);

} // namespace plotmere
