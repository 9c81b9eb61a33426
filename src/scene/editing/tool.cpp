/*
 * Runs the life of an editing mode: the constructor hides the bars, a late-frame check keeps the
 * controls fitted to the window, and close puts normal play back.
 */
#include "scene/editing/tool.hpp"

#include "frame/ui/kit.hpp"
#include "render/world_rendering.hpp"

namespace plotmere {

Tool::Tool(Workbench& use, UiMode mode)
    : use(use),
      mode(mode),
      scope(use.kit.scheduler()),
      mapGeneration(use.city.mapGeneration()),
      controls(use.world.layers.uiDisplayGroup.addGroup()) {
    use.world.view.uiMode = mode;
    if (mode != UiMode::none) {
        use.fadeBars(0);
        fadeTo(use.hud.uiBottomButtons(), 0, 0ms);
    }
    controls.setAlpha(0).to(150ms).alpha(1);
    // Layout waits for a frame because addControls is virtual: called from this constructor, it
    // would not reach the derived tool. The map is checked first, so no controls are built for a
    // map that is gone.
    scope.everyLateFrame([this] {
        if (this->use.city.mapGeneration() != mapGeneration)
            abandon();
        else if (this->use.kit.screen.bounds() != laidOutFor)
            layOut();
    });
}

void Tool::layOut() {
    laidOutFor = use.kit.screen.bounds();
    controls.clear();
    controls.setPosition(controls.parent().contentToLocal({}));
    addControls(controls);
}

void Tool::abandon() {
    if (use.city.mapGeneration() == mapGeneration)
        cancel();
    else
        close();
}

void Tool::close() {
    scope.close();
    controls.remove();
    use.world.view.uiMode = UiMode::none;
    use.world.view.uiModeNumber = 0;
    use.hideOverlays();
    use.camera.resetTouch();
    if (mode != UiMode::none) {
        use.setBuildingTransparency(1);
        use.fadeGrid(0);
        use.fadeBars(1);
    }
    // Comes last, so that overrides find the mode reset and the scope ended.
    onClose();
}

} // namespace plotmere
