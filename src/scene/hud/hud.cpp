/*
 * Places the top and bottom bars, fades them, slides them off the screen and back, and flies
 * currency icons to their counter. Sliding and fading are separate: a slide changes shareAway,
 * from which layOut works out height and visibility, while a fade hands an alpha to the bars'
 * groups. buildHudBars has to fill the bars before they are laid out.
 */
#include "scene/hud/hud.hpp"

#include "engine/core/random.hpp"
#include "frame/core/numbers.hpp"
#include "frame/ui/fade.hpp"
#include "render/world/world_layers.hpp"
#include "scene/events/currencies.hpp"

namespace plotmere {

// The bottom bar starts at alpha 0 and needs a fade to be seen. Members are initialised in the
// order of their declaration, so tapped and the groups exist before the bars that take them.
Hud::Hud(const ui::Kit& kit, const WorldLayers& layers, GameStats& gameStats, engine::Random& random)
    : uiBottomButtons(layers.uiDisplayGroup.addGroup().setAlpha(0)),
      uiTopButtons(layers.uiDisplayGroup.addGroup()),
      uiTopMarks(layers.uiDisplayGroup.addGroup()),
      bottomBar(kit, uiBottomButtons, gameStats, tapped),
      sideIcons(kit, bottomBar, gameStats, tapped),
      topBar(kit, uiTopButtons, gameStats, tapped),
      kit(kit),
      layer(layers.uiDisplayGroup),
      random(random) {}

void Hud::buildHudBars() {
    topBar.build();
    bottomBar.build();
    sideIcons.buildSideIcons();
    layOut();
}

void Hud::layOut() const {
    const ScreenMetrics& screen = kit.screen;
    const bool isInView = shareAway < 1;
    for (const Group& top : {uiTopButtons, uiTopMarks})
        top.setY(screen.originY - 100 * shareAway).setVisible(isInView);
    // At rest the group lies 35 above the bottom edge; at a share of 0.5 it lies 5 above it, at 1
    // it is 25 below and hidden.
    uiBottomButtons.setY(screen.originY + screen.H - 35 + 60 * shareAway).setVisible(isInView);
    topBar.layOut();
    bottomBar.layOut();
    viewCloser.setPosition({screen.closeButtonX, screen.originY + screen.closeButtonY + 8});
}

void Hud::fadeBarsIn(Millis time) const {
    fadeTopBar(1, time);
    fadeBottomBar(1, time);
}

void Hud::fadeBarsOut(Millis time) const {
    fadeTopBar(0, time);
    fadeBottomBar(0, time);
}

void Hud::fadeTopBar(double alpha, Millis time) const {
    fadeTo(uiTopButtons, alpha, time);
    fadeTo(uiTopMarks, alpha, time);
}

void Hud::fadeBottomBar(double alpha, Millis time) const {
    fadeTo(uiBottomButtons, alpha, time);
}

void Hud::fadeVisitBar(double alpha, Millis time) const {
    fadeTo(visitBar, alpha, time);
}

void Hud::restoreBars(Millis time) const {
    if (visitBar)
        fadeVisitBar(1, time);
    else
        fadeBarsIn(time);
}

void Hud::animateResourcesIcon(Currency kind, double count) const {
    // A count of 0.4 gives one icon, 3.7 gives three and 400 gives twenty-five.
    const int icons = floorToInt(mclamp(count, 1, 25));
    const Point target = topBar.iconPosition(kind);
    for (int index = 0; index < icons; ++index) {
        const Point scatter =
            icons > 1 ? Point{1.0 * random.between(-50, 50), 1.0 * random.between(-30, 30)} : Point{};
        const Image icon = kit.getImage(layer, frameOf(kind), kit.screen.centre() + scatter);
        const Millis start = 250ms + 50ms * index;
        // The flight ends, and the icon goes, 850 ms after its start: for the last of 25 that is
        // 1450 + 850 = 2300 ms.
        icon.setAlpha(0).setScale(0.01).to(100ms).delay(start).alpha(1).scale(0.5);
        icon.to(700ms).delay(start + 150ms).position(target).scale(0.01).removeAtEnd();
        icon.to(250ms).delay(start + 750ms).alpha(0);
    }
}

void Hud::hideHudForView() {
    // While a close icon exists, a second call must not add another.
    if (viewCloser)
        return;
    viewCloser = layer.addGroup();
    viewCloser.addRoundedRect({}, {50, 50}, 10).setFill(Colour::grey(0, 0.5));
    kit.getImage(viewCloser, "close", {}, Size{50, 50});
    viewCloser.setAlpha(0).to(150ms).delay(200ms).alpha(1).scale(1.5);
    viewCloser.to(150ms).delay(400ms).scale(1).easing(ease::outQuad);
    viewCloser.onTouchEnded(
        [this] { viewCloser.to(150ms).alpha(0).removeAtEnd().onComplete([this] { slideBars(0); }); });
    slideBars(1);
}

void Hud::slideBars(double share) {
    engine::animate(layer.scope(), 150ms).value(shareAway, share, [this](double value) {
        shareAway = value;
        layOut();
    });
    // Without waiting for the first step of the slide, this also gives a newly made close icon its
    // position.
    layOut();
}

} // namespace plotmere
