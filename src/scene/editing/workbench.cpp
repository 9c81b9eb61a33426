/*
 * Holds the one open tool and does the chores that tools share, such as clearing overlays, fading
 * bars and making buildings see-through. `open` cancels the old tool, builds the new one and
 * passes it to adopt, the only place that replaces `current`. A closed tool can remain in
 * `current`, so whoever needs the open one must ask tool().
 */
#include "scene/editing/workbench.hpp"

#include "city/grid/building_kinds.hpp"
#include "frame/ui/kit.hpp"
#include "frame/ui/sfx.hpp"
#include "render/world_rendering.hpp"
#include "scene/editing/tool.hpp"
#include "state/game_stats.hpp"

namespace plotmere {

Workbench::Workbench(const EditingNeeds& needs)
    : EditingNeeds(needs), cache(needs.city), scope(needs.kit.scheduler()) {}

Workbench::~Workbench() = default;

Tool* Workbench::tool() const {
    return current && current->isOpen() ? current.get() : nullptr;
}

void Workbench::cancelTool() {
    if (Tool* open = tool())
        open->abandon();
    // Done even with no tool open, since pop-ups and highlights may be left on the layers.
    hideOverlays();
}

// The old tool moves into the capture of an empty callback, which keeps it alive until the
// scheduler has run it. `current` is already the new tool when layOut is called, so code reached
// from there works with the right one.
void Workbench::adopt(std::shared_ptr<Tool> opened) {
    // The last tool may be in the middle of the handler that opened this one.
    scope.after(0ms, [retired = std::exchange(current, std::move(opened))] {});
    current->layOut();
}

void Workbench::hideOverlays() const {
    const WorldLayers& layers = world.layers;
    for (const Group& layer :
         {layers.advancedModeDisplayGroup, layers.runwayHighlightDisplayGroup,
          layers.tunnelHighlightDisplayGroup, layers.subwayOverlayDisplayGroup, layers.AoEDisplayGroup,
          layers.landHighlightDisplayGroup, layers.overlayDisplayGroup, layers.overlayUIDisplayGroup})
        layer.clear();
}

void Workbench::fadeBars(double alpha, Millis time) const {
    if (gameStats.myMap) {
        fadeTo(hud.uiTopButtons(), alpha, time);
        fadeTo(hud.uiBottomButtons(), alpha, time);
        // Shown for a tool too, over the city, even one that follows a screen that hid them; but not over
        // the grid view, whose map lies where they stand.
        fadeTo(hud.uiTopMarks(), world.view.uiMode == UiMode::heatmap ? alpha : 1, time);
    } else {
        fadeTo(hud.visitBar(), alpha, time);
    }
}

void Workbench::fadeGrid(double alpha) const {
    if (gameStats.gridTool)
        return;
    // Drops a fade still under way, so that two tweens don't set the alpha against each other.
    world.layers.gridDisplayGroup.cancelTweens();
    world.layers.gridDisplayGroup.to(150ms).alpha(alpha).easing(ease::outQuad);
}

void Workbench::setBuildingTransparency(double alpha, bool keepEyeTool) const {
    // The exchange stands first so that the new alpha is recorded even when the eye tool view
    // keeps the graphics from being touched. An unchanged alpha ends here too, which spares the
    // walk over the map.
    if (std::exchange(world.view.buildingAlpha, alpha) == alpha || world.view.eyeToolView)
        return;
    for (TilePos at : wholeMap) {
        const TileGraphics& drawn = world.graphics[at];
        const Tile& tile = city.buildings[at];
        if (world.view.gridView) {
            drawn.buildingGraphic.setAlpha(alpha);
            drawn.streetLightGraphic.setAlpha(alpha);
            drawn.roadPropsGraphic.setAlpha(alpha);
            continue;
        }
        const bool isSeeThrough = alpha < 1;
        // Roads and railways are skipped only on the way to see-through. At alpha 1 they are set
        // as well, so one that was faint becomes solid again.
        if (!tile.building || isBuildingATree(tile.buildingId()) ||
            (isSeeThrough && (tile.isRoad || tile.isRailway)))
            continue;
        drawn.buildingGraphic.setAlpha(alpha);
        if (!keepEyeTool)
            drawn.eyeToolGraphic.setVisible(isSeeThrough && !tile.isWater &&
                                            !isBuildingALandscape(tile.buildingId()));
    }
}

TilePos Workbench::tileAtScreenCentre() const {
    return world.layers.screenXYToGrid(kit.screen.centre());
}

void Workbench::continueTutorial(int steps, Millis delay) {
    if (!gameStats.firstLoad)
        return;
    // The step counts at once and only its display waits, so the callback shows whichever step is
    // current by then.
    gameStats.tutorialStep += steps;
    scope.after(delay, [this] { hud.showTutorialStep(); });
}

void Workbench::playPlaceSound() {
    // Before the first sound the optional is empty and differs from any time, so that sound plays.
    if (std::exchange(lastPlaceSound, scope.now()) != scope.now())
        sfx.play(SoundEffect::place);
}

void Workbench::animateText(std::string_view text, TilePos tile) {
    world.floatingTexts.animateText(tile, std::string(text));
}

void Workbench::showRefusal(std::string_view key, TilePos tile) {
    animateText(kit.translate(key), tile);
}

} // namespace plotmere
