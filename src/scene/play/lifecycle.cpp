#include "scene/play/lifecycle.hpp"

#include "city/simulation/game_loop.hpp"
#include "city/storage/map_saver.hpp"
#include "engine/core/device.hpp"
#include "engine/input/input.hpp"
#include "engine/widgets/alert.hpp"
#include "frame/core/build.hpp"
#include "frame/core/connection.hpp"
#include "frame/core/run_state.hpp"
#include "frame/ui/panels.hpp"
#include "frame/ui/sfx.hpp"
#include "render/world/renderer.hpp"
#include "scene/editing/editing.hpp"
#include "scene/hud/hud.hpp"
#include "scene/hud/message_bar.hpp"
#include "scene/hud/unsaved_mark.hpp"
#include "scene/overlay/overlays.hpp"
#include "scene/play/screen_capture.hpp"
#include "scene/popups/notices.hpp"
#include "state/data_server.hpp"
#include "state/game_stats.hpp"
#include "state/record_loader.hpp"
#include "state/save_files.hpp"

#include <fmt/format.h>

#include <cstdio>

namespace plotmere {

Lifecycle::Lifecycle(const Needs& needs) : use(needs), scope(needs.kit.scheduler()) {
    // Before all that the scene makes later, so that their listeners find the new metrics.
    use.kit.display.resized.connect(scope, [this] { layoutScreen(); });
}

void Lifecycle::start() {
    engine::Input& input = use.kit.input;
    input.suspended.connect(scope, [this] { onSuspend(); });
    input.resumed.connect(scope, [this] { onResume(); });
    input.closeRequested.connect(scope, [this](engine::CloseCause cause) {
        saveAndClose(cause);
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

void Lifecycle::saveAndClose(engine::CloseCause cause) {
    isEndedBySystem = isEndedBySystem || cause == engine::CloseCause::signal;
    if (std::exchange(closing, true)) {
        // The question that waits would never be answered.
        if (isEndedBySystem && question.isLive()) {
            question.remove();
            endUnsaved(use.saveFiles.failure().value_or(""));
        }
        return;
    }
    GameStats& gameStats = use.gameStats;
    // A reward that waits for its screen to close is paid first.
    if (gameStats.canOnFrame && use.overlays.hasResult())
        use.overlays.close();
    use.editing.cancelTool();
    use.loop.stop();
    gameStats.canOnFrame = false;
    ui::createScreenLock(use.kit, use.kit.display.stage(), 0);

    if (!gameStats.myMap || !gameStats.loaded || use.run.customerDebug)
        return exitSoon(0);
    saveBeforeExit();
}

void Lifecycle::saveBeforeExit() {
    use.messages.addMessage(use.kit.translate("saving your city to the internet. please wait..."), 5000ms);
    scope.after(200ms, [this] {
        use.gameStats.saving = false;
        if (!use.gameStats.myMap)
            return exitSoon(0);
        const int attempt = ++finalSaves;
        use.mapSaver.saveMap({.upload = true, .force = true, .callback = [this, attempt] {
                                  if (attempt <= finalSavesJudged)
                                      return;
                                  finalSavesJudged = attempt;
                                  judgeFinalSave();
                              }});
    });
}

// The save has called back once its files are written, or have failed to be: what the save files report
// then is what the disk holds.
void Lifecycle::judgeFinalSave() {
    const std::optional<std::string>& failure = use.saveFiles.failure();
    if (!failure)
        return exitSoon(0);
    if (isEndedBySystem)
        return endUnsaved(*failure);
    const ui::Kit& kit = use.kit;
    const std::string_view kept = use.saveFiles.hasCityOnDisk() ? "the last good save of your city is kept."
                                                                : "your city has not been saved yet.";
    question = engine::showAlert(
        kit.display, kit.input, scope,
        {.title = std::string(build::gameName),
         .message = fmt::format("{}\n\n{}", describeSaveFailure(kit, *failure), kit.translate(kept)),
         .buttons = {kit.translate("TRY AGAIN"), kit.translate("QUIT ANYWAY")},
         .onAnswer =
             [this](int button) {
                 if (button == 1)
                     saveBeforeExit();
                 else
                     exitSoon(0);
             },
         // Only a deliberate choice leaves without the save.
         .backChooses = 1});
}

void Lifecycle::endUnsaved(const std::string& failure) {
    // Not `fmt::print`, which throws when nothing reads the stream any more, as after the terminal that asked
    // for the end has closed: the game must still end with its failure.
    const std::string line = fmt::format(
        "{}: the city could not be saved: {}; {}\n", build::gameName, failure,
        use.saveFiles.hasCityOnDisk() ? "the last good save is kept" : "it has not been saved yet");
    std::fputs(line.c_str(), stderr);
    std::fflush(stderr);
    use.device.requestExit(1);
}

void Lifecycle::exitSoon(int status) {
    scope.after(250ms, [this, status] { use.device.requestExit(status); });
}

} // namespace plotmere
