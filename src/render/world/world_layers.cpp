/*
 * Places the world's layers on the stage, converts points between screen and world, and empties
 * the layers when a map goes.
 */
#include "render/world/world_layers.hpp"

#include "engine/graphics/display.hpp"

namespace plotmere {

WorldLayers::WorldLayers(engine::Group parent, double yScaleOffset)
    : root(parent.addGroup()),
      fireworksDisplayGroup(parent.display().stage().addGroup()),
      hiddenDisplayGroup(parent.display().offStage().addGroup()) {
    masterDisplayGroup.setScale(map::zoomLevelForWater, map::zoomLevelForWater * yScaleOffset)
        .setPosition(parent.display().visibleArea().centre());
}

// The three groups hang under different parents, so removing the root would not take the other two
// along.
WorldLayers::~WorldLayers() {
    root.remove();
    fireworksDisplayGroup.remove();
    hiddenDisplayGroup.remove();
}

WorldPoint WorldLayers::screenToWorld(engine::Point point) const {
    const auto [x, y] = masterDisplayGroup.contentToLocal(point);
    return {x, y};
}

engine::Point WorldLayers::worldToScreen(WorldPoint point) const {
    return masterDisplayGroup.localToContent(toPoint(point));
}

// Clears the layers' contents but keeps the layers, whose handles are const members. The holding
// layer lies outside the world group, so the loop does not reach it.
void WorldLayers::removeMap() const {
    for (const engine::Node& layer : masterDisplayGroup.children())
        if (layer != waterDisplayGroup && layer != gridDisplayGroup && layer != balloonDisplayGroup)
            layer.asGroup().clear();
    hiddenDisplayGroup.clear();
}

} // namespace plotmere
