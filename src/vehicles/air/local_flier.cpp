/*
 * Layers a low flier's body and shadow. Where hasFrameRate(15) holds, a task set by
 * startOrdering() reads the shadow's place every frame and gives the body that depth among the
 * buildings; otherwise both lie on top of the plane group. Heading changes reach body and shadow
 * together, from one run of frames.
 */
#include "vehicles/air/local_flier.hpp"

namespace plotmere {

LocalFlier::LocalFlier(const TrafficStage& stage, TilePos home, Look look, Manner manner)
    : FreeMover(stage),
      graphic(own(stage.layers.planeDisplayGroup.addGroup().setScale(look.scale))),
      shadow(own(addShadow(stage.layers.planeDisplayGroup, look.frame(1), manner.hasSoftShadow)
                     .setScale(look.scale))),
      look(look),
      manner(manner),
      body(graphic.addImage(look.frame(1))),
      minZ(depthKey(home) + 1) {}

void LocalFlier::face(Heading heading) const {
    body.show(look.frame(heading));
    shadow.show(look.frame(heading));
}

void LocalFlier::park() const {
    if (isOrdered())
        placeAmongBuildings(graphic, minZ);
    else
        raiseAboveAll();
}

void LocalFlier::startOrdering() {
    if (isOrdered())
        everyFrame([this] { keepDepth(); });
    else
        raiseAboveAll();
}

void LocalFlier::raiseAboveAll() const {
    stage.layers.planeDisplayGroup.insert(shadow);
    stage.layers.planeDisplayGroup.insert(graphic);
}

void LocalFlier::keepDepth() const {
    const double ground = depthOf(shadow);
    // With minZ 101 and homeReach 20, a shadow at 81 to just under 101 keeps the body at 101.
    const bool isJustBehindHome = ground < minZ && ground >= minZ - manner.homeReach;
    if (takingOff || isJustBehindHome) {
        if (graphic.depth() != minZ)
            placeAmongBuildings(graphic, minZ);
    } else if (std::abs(ground - graphic.depth()) >= manner.depthStep) {
        placeAmongBuildings(graphic, ground);
    }
}

} // namespace plotmere
