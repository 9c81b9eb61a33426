/*
 * Applies or clears an effect by walking down a tree of display objects to its leaves; groups
 * themselves are left untouched.
 */
#include "render/tiles/tile_graphics.hpp"

namespace plotmere {

void setEffectWithin(const engine::Node& object, const std::optional<engine::Effect>& effect) {
    if (const engine::Group group = object.asGroup())
        for (const engine::Node& child : group.children())
            setEffectWithin(child, effect);
    else if (effect)
        object.setEffect(*effect);
    else
        object.clearEffect();
}

} // namespace plotmere
