#include "scene/play/lifecycle.hpp"

#include "city/simulation/game_loop.hpp"
#include "city/storage/map_saver.hpp"
#include "engine/core/device.hpp"
#include "engine/input/input.hpp"
#include "frame/core/connection.hpp"
#include "frame/core/run_state.hpp"
#include "frame/ui/panels.hpp"
#include "frame/ui/sfx.hpp"
#include "render/world/renderer.hpp"
#include "scene/editing/editing.hpp"
#include "scene/hud/hud.hpp"
#include "scene/hud/message_bar.hpp"
#include "scene/overlay/overlays.hpp"
#include "scene/play/screen_capture.hpp"
#include "scene/popups/notices.hpp"
#include "state/data_server.hpp"
#include "state/game_stats.hpp"
#include "state/record_loader.hpp"
#include "state/save_files.hpp"

namespace plotmere {

Lifecycle::Lifecycle(const Needs& needs) : use(needs), scope(needs.kit.scheduler()) {
    // Before all that the scene makes later, so that their listeners find the new metrics.
    use.kit.display.resized.connect(scope, [this] { layoutScreen(); });
}

void Lifecycle::start() {
    engine::Input& input = use.kit.input;
    input.suspended.connect(scope, [this] { onSuspend(); });
    input.resumed.connect(scope, [this] { onResume(); });
    input.closeRequested.connect(scope, [this] {
        saveAndClose();
        return true;
    });
    layoutScreen();
}

void Lifecycle::layoutScreen() {
    use.device.enterImmersiveMode();
    use.screen = ScreenMetrics::forCity(use.kit.display.visibleArea());
    use.hud.layOut();
    use.renderer.preRender(true);
}

void Lifecycle::onSuspend() {
    resumeTimer.cancel();
    if (use.gameStats.loaded && !canAnimate_Suspend) {
        use.editing.cancelPlacement();
        use.sfx.onSuspend();
        canAnimate_Suspend = std::exchange(use.gameStats.canAnimate, false);
    }
    // A suspended game may be ended without a word, so what it has saved must be on the disk by then.
    use.saveFiles.finishWrites();
}

void Lifecycle::onResume() {
    if (!canAnimate_Suspend)
        return;
    use.capture.reload();
    resumeTimer = scope.after(200ms, [this] { finishResume(); });
}

void Lifecycle::finishResume() {
    GameStats& gameStats = use.gameStats;
    // The traffic may have been switched on in the meantime.
    gameStats.canAnimate = *std::exchange(canAnimate_Suspend, {}) || gameStats.canAnimate;
    ++gameStats.resumeCount;
    use.sfx.onResume();
    if (use.connection.test())
        use.recordLoader.getTime();
    layoutScreen();
    use.dataServer.getLastDevice(scope, [this](const LastDevice& last) {
        if (last.device != getDeviceModel(use.device.info()) && use.gameStats.level < last.level)
            use.notices.showNewerSaveNotice(last);
    });
}

void Lifecycle::saveAndClose() {
    if (std::exchange(closing, true))
        return;
    GameStats& gameStats = use.gameStats;
    // A reward that waits for its screen to close is paid first.
    if (gameStats.canOnFrame && use.overlays.hasResult())
        use.overlays.close();
    use.editing.cancelTool();
    use.loop.stop();
    gameStats.canOnFrame = false;
    ui::createScreenLock(use.kit, use.kit.display.stage(), 0);

    const auto exit = [this] { scope.after(250ms, [this] { use.device.requestExit(); }); };
    if (!gameStats.myMap || !gameStats.loaded || use.run.customerDebug)
        return exit();
    use.messages.addMessage(use.kit.translate("saving your city to the internet. please wait..."), 5000ms);
    scope.after(200ms, [this, exit] {
        use.gameStats.saving = false;
        if (use.gameStats.myMap)
            use.mapSaver.saveMap({.upload = true, .force = true, .callback = exit});
        else
            exit();
    });
}

} // namespace plotmere
