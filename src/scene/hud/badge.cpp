/*
 * Draws a disc with a number on it, which fades in and out with the count.
 */
#include "scene/hud/badge.hpp"

#include "engine/core/text.hpp"

#include <cmath>

namespace plotmere {

Badge::Badge(const ui::Kit& kit, const Group& parent, Point position, double fontSize)
    : NodeOf(parent.addGroup(position).setAlpha(0)) {
    kit.getImage(asGroup(), "roundall", {}, Size{22, 22});
    asGroup().addText({.size = fontSize, .colour = engine::black});
}

void Badge::setCount(double count) const {
    // Children count from 1, and the disc was added before the text. 1,999 shows as "1k".
    Text(asGroup().child(2))
        .setText(count < 1000 ? engine::numberText(count)
                              : engine::numberText(std::floor(count / 1000)) + "k");
}

void Badge::show(double count) const {
    // At 0 the old number stays on while the badge fades.
    if (count > 0)
        setCount(count);
    cancelTweens();
    to(500ms).alpha(count > 0 ? 1 : 0);
}

} // namespace plotmere
