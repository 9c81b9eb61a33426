#include "scene/hud/badge.hpp"

#include "engine/core/text.hpp"

#include <cmath>

namespace plotmere {

Badge::Badge(const ui::Kit& kit, const Group& parent, Point position)
    : NodeOf(parent.addGroup(position).setAlpha(0)) {
    kit.getImage(asGroup(), "roundall", {}, Size{22, 22});
    asGroup().addText({.colour = engine::black});
}

void Badge::setCount(double count) const {
    const std::string text =
        count < 1000 ? engine::numberText(count) : engine::numberText(std::floor(count / 1000)) + "k";
    Text(asGroup().child(2)).setText(text).setFontSize(text.size() < 3 ? 12 : 9.5);
}

void Badge::show(double count) const {
    if (count > 0)
        setCount(count);
    cancelTweens();
    to(500ms).alpha(count > 0 ? 1 : 0);
}

} // namespace plotmere
