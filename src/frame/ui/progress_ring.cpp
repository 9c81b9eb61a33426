/*
 * Draws the gauge as three stacked images and animates the `progress` parameter of the filter on
 * one of them, which is also where the current value is kept.
 */
#include "frame/ui/progress_ring.hpp"

#include "frame/ui/effects.hpp"

namespace plotmere::ui {

ProgressRing::ProgressRing(const Kit& kit, const Group& parent) : NodeOf(parent.addGroup().setScale(0.75)) {
    const Group ring = asGroup();
    const Size size = kit.getImage(ring, "xpring").size();
    // Each `toBack` goes beneath all the rest, so the order from the back is dark copy, arc,
    // frame. `arc` finds its image by number and relies on this.
    ring.addImage("images/xpring.png", size).setEffect(effects::radialProgress()).toBack();
    ring.addImage("images/xpring.png", size).setFill(Colour::grey(0, 0.5)).toBack();
}

void ProgressRing::goTo(double target, Millis time) const {
    // Going from 0.9 to 0.2 jumps to 0 and then grows to 0.2, so the arc never runs backwards.
    if (target < progress())
        arc().setEffectParameter("progress", 0);
    arc().cancelTweens();
    arc().to(time).effect("progress", target);
}

double ProgressRing::progress() const {
    return arc().effect().value_or(engine::Effect()).values[0];
}

} // namespace plotmere::ui
