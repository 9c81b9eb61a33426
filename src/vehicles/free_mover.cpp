/*
 * Ends a mover's tasks and display objects together, runs its single per-frame task and puts its
 * images on their layers.
 */
#include "vehicles/free_mover.hpp"

namespace plotmere {

void FreeMover::removeFromWorld() {
    scope.close();
    // The list is emptied as it is read, so the destructor finds nothing left after an earlier
    // call.
    for (const engine::Node& node : std::exchange(owned, {}))
        node.remove();
}

void FreeMover::everyFrame(std::function<void()> work) {
    // Cancelled first, so that the former work never runs beside the new.
    frameWork.cancel();
    frameWork = scope.everyFrame(std::move(work));
}

void FreeMover::placeAmongBuildings(const engine::Node& node, double depth) const {
    node.setDepth(depth);
    if (node.parent() != stage.layers.display_buildingDisplayGroup)
        stage.layers.insertIntoBuildingsGroup(node);
}

engine::Image FreeMover::addShadow(const engine::Group& parent, const engine::Picture& picture,
                                   bool isSoft) const {
    const engine::Image shadow = parent.addImage(picture)
                                     .setFill(engine::black)
                                     .setAlpha(shadowAlpha)
                                     .setVisible(!stage.gameStats.isNight);
    return isSoft && stage.hasFrameRate(20) ? shadow.setEffect(engine::effects::blur()) : shadow;
}

} // namespace plotmere
