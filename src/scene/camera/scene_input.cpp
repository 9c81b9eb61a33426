/*
 * Ties the input signals and the late frame to the game once start() has run. A touch or wheel
 * turn on the screen goes to the camera unless the editing tools hold a selection, while touches
 * on the world group go to the tools. Each late frame steps the zoom before it renders, so the
 * picture shows the zoom of that same frame. Keys pass through onDeviceKey(), which zooms while
 * one is held and runs the other actions on release, with the developer keys tried last.
 */
#include "scene/camera/scene_input.hpp"

#include "engine/core/clock.hpp"
#include "engine/core/device.hpp"
#include "engine/graphics/pixels.hpp"
#include "engine/widgets/alert.hpp"
#include "frame/core/build.hpp"
#include "render/meters/frame_rate_meter.hpp"
#include "render/world_rendering.hpp"
#include "scene/camera/camera.hpp"
#include "scene/editing/editing.hpp"
#include "scene/overlay/overlays.hpp"
#include "scene/play/lifecycle.hpp"
#include "state/game_stats.hpp"

#include <fmt/format.h>

namespace plotmere {

using engine::Key;

// The copied Needs still holds references, so all that they name must outlive this object.
SceneInput::SceneInput(const Needs& needs) : use(needs), scope(needs.kit.scheduler()) {}

void SceneInput::start() {
    engine::Input& input = use.kit.input;
    use.world.layers.masterDisplayGroup.onTouch(
        scope, [this](const TouchEvent& event) { return use.editing.onMapTap(event); });
    input.screenTouch.connect(scope, [this](const TouchEvent& event) {
        if (!use.editing.touchHasSelection())
            use.camera.onMapTouch(event);
        return true;
    });
    input.screenWheel.connect(scope, [this](const engine::WheelEvent& event) {
        if (!use.editing.touchHasSelection())
            use.camera.onWheel(event);
        return true;
    });
    input.key.connect(scope, [this](const engine::KeyEvent& event) { return onDeviceKey(event); });
    scope.everyLateFrame([this] { onLateUpdate(); });
    if (build::isSim)
        addMeters();
}

void SceneInput::onLateUpdate() {
    // The city map borrows the world for its picture.
    if (!use.gameStats.loaded || use.gameStats.minigameRunning ||
        use.kit.vistrel.activeScene == ActiveScene::cityMap)
        return;
    use.camera.stepZoom();
    use.world.effects.refreshEmitters();
    use.world.renderer.preRender();
}

bool SceneInput::onDeviceKey(const engine::KeyEvent& event) {
    // This stands before the early return so that letting go ends the zoom even if typing or a
    // minigame began while the key was down.
    if (!event.isDown)
        use.camera.keyZoomDirection = 0;
    const bool isTyping = use.kit.vistrel.isUserInput || use.kit.input.wantsText();
    if (use.gameStats.minigameRunning || use.lifecycle.isClosing() || isTyping)
        return false;

    if (event.isDown) {
        if (event.key == Key::up || event.key == Key::down)
            use.camera.keyZoomDirection = event.key == Key::up ? -1 : 1;
        // Only the back key is claimed on its press; goBack() waits for the release.
        return event.key == Key::back;
    }
    switch (event.key) {
    case Key::back: goBack(); return true;
    case Key::space: takeScreenshot(); return true;
    default: return onDeveloperKey(event.key);
    }
}

bool SceneInput::onDeveloperKey(Key key) {
    if (profiler && key == engine::keyOf('p')) {
        profiler->showGraph(!profiler->isGraphShown());
        profiler->group.setScale(profiler->isGraphShown() ? 1 : 0.5);
        return true;
    }
    if (profiler && key == engine::keyOf('s')) {
        profiler->group.setVisible(!profiler->group.isVisible());
        return true;
    }
    // onLateUpdate() does nothing while `loaded` is false, so this key halts and resumes the
    // rendering done there.
    if (build::debug && key == engine::keyOf('q'))
        use.gameStats.loaded = !use.gameStats.loaded;
    return false;
}

void SceneInput::goBack() {
    const SceneManager& vistrel = use.kit.vistrel;
    if (!use.gameStats.canOnFrame)
        return;
    // The order of the tests decides the result: one that the overlay already has is kept, and
    // only without it is one chosen, by the active scene first and then by `myMap`.
    if (!vistrel.isOverlay)
        askToQuit();
    else if (vistrel.overlayName().empty())
        return; // asked for, but not yet made
    else if (use.overlays.hasResult())
        use.overlays.close();
    else if (vistrel.activeScene == ActiveScene::cityMap)
        use.overlays.close(result::CityMap{});
    else if (!use.gameStats.myMap)
        use.overlays.close(result::LeaderboardClosed{});
    else
        use.overlays.close(result::None{});
}

void SceneInput::askToQuit() {
    const ui::Kit& kit = use.kit;
    // The alert takes over the touches, so a pan in progress might otherwise miss its release and
    // stay half done.
    use.camera.resetTouch();
    engine::showAlert(kit.display, kit.input, scope,
                      {.title = std::string(build::gameName),
                       .message = kit.translate("Quit your game?"),
                       .buttons = {kit.translate("YES"), kit.translate("NO")},
                       .onAnswer = [this](int button) {
                           if (button == 1)
                               use.lifecycle.saveAndClose();
                           else
                               use.lifecycle.layoutScreen();
                       }});
}

void SceneInput::takeScreenshot() const {
    const WorldLayers& layers = use.world.layers;
    const auto showInterface = [&](bool isShown) {
        for (const Group& group : {layers.uiDisplayGroup, layers.messageDisplayGroup, meters})
            group.setVisible(isShown);
    };
    // The world has to be rendered and captured between the two calls, or the interface would be
    // in the picture; encoding and saving come after, when it is back.
    showInterface(false);
    use.world.renderer.preRender();
    const engine::Pixels picture = use.kit.display.captureScreen();
    showInterface(true);
    use.device.saveToPhotoAlbum(
        fmt::format("{}-{}.png", build::gameName, use.clock.format(use.clock.unixTime(), "%Y%m%d-%H%M%S")),
        engine::encodePng(picture));
}

void SceneInput::addMeters() {
    meters = use.kit.display.stage().addGroup();
    Group frameRateMeter;
    if (build::fps)
        frameRateMeter =
            addFrameRateMeter(meters, use.world.layers, use.gameStats, use.kit.language, use.clock);
    if (build::profile) {
        profiler.emplace(meters, use.clock, ProfilerOptions{.alpha = 0.8, .hideGraph = true});
        profiler->group.setVisible(false);
    }
    // `frameRateMeter` is a local handle and is captured by value, because this runs again on each
    // resize, long after addMeters() has returned. The profiler belongs to the object and is
    // reached through `this`.
    const auto place = [this, frameRateMeter] {
        const ScreenMetrics& screen = use.kit.screen;
        frameRateMeter.setPosition({screen.originX + 25, screen.originY + screen.H - 120});
        if (profiler)
            profiler->group.setPosition({screen.originX + 10, screen.centre().y});
    };
    place();
    use.kit.display.resized.connect(scope, place);
}

} // namespace plotmere
