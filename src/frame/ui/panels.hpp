#pragma once

#include "frame/ui/kit.hpp"

namespace plotmere::ui {

/// A dark rounded panel.
Shape addPanel(const Group& group, Size size, Point centre = {}, double strokeWidth = 1,
               double cornerRadius = 5);
/// A slate panel with a lighter border, for the page under a strip of tabs.
void addFolderPanel(const Group& group, Point centre, Size size);
/// A bar whose ends fade out over 40 points.
Group addFadedBar(const Group& group, Point centre, Size size, Colour colour, double alpha);
/// A faded bar across the screen and `overhang` beyond either side, for as long as it lasts.
Group addScreenWideBar(const Kit& kit, const Group& group, Point centre, double height, Colour colour,
                       double alpha, double overhang = 0);

/// Dims the screen and takes all input meant for what lies beneath. Touches go to `handler`, if any.
Shape createScreenLock(const Kit& kit, const Group& group, double alpha = 0.9,
                       std::function<void(const TouchEvent&)> handler = {});
/// Moves a pop-up that is laid out for the content width to the middle of the screen's width.
void centrePopup(const Kit& kit, const Group& group);

enum class Chevron : std::uint8_t { down, left, right };

/// The size is that of a chevron pointing down. The caller adds the touch listener.
Group getChevron(const Kit& kit, const Group& group, Point centre, Size size, Chevron direction,
                 bool noBackground = false);

/// Five stars, filled from the left up to the rating.
Group get5StarRatingImage(const Kit& kit, const Group& group, double rating, Size size = {120, 24});

/// Removes all that the group holds, which also ends its animations and emitters.
inline void cleanGroup(const Group& group) {
    group.clear();
}

} // namespace plotmere::ui
