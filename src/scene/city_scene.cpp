/*
 * Starts the city in two stages. createScene() puts the layers on view with the world still
 * transparent, starts the lifecycle, input and game loop, and connects the zoom and visit signals;
 * enterScene() starts the events and adverts and then waits for the game data. Once they are
 * there, the bars are built and the map is asked for, and play begins from the loader's callback.
 * The beginning and end of overlays are passed straight on.
 */
#include "scene/city_scene.hpp"

#include "city/simulation/game_loop.hpp"
#include "city/storage/city_loader.hpp"
#include "frame/core/build.hpp"
#include "frame/core/run_state.hpp"
#include "render/world/world_layers.hpp"
#include "scene/camera/camera.hpp"
#include "scene/camera/scene_input.hpp"
#include "scene/events/rewarded_adverts.hpp"
#include "scene/events/timed_events.hpp"
#include "scene/hud/hud.hpp"
#include "scene/hud/hud_readouts.hpp"
#include "scene/overlay/overlay_outcomes.hpp"
#include "scene/play/city_play.hpp"
#include "scene/play/lifecycle.hpp"
#include "scene/popups/notices.hpp"
#include "state/game_stats.hpp"
#include "state/visit_poll.hpp"
#include "vehicles/traffic.hpp"

namespace plotmere {

void CityScene::createScene() {
    view.insert(use.layers.root);
    use.layers.masterDisplayGroup.setAlpha(0);
    use.lifecycle.start();
    use.input.start();
    use.loop.start();
    use.camera.zoomed.connect(scope, [this] { use.traffic.showPeopleForZoom(); });
    use.visitPoll.newVisits.connect(scope, [this](double count) { use.hud.topBar.showNewVisits(count); });
}

void CityScene::enterScene() {
    use.events.start();
    use.adverts.start();
    waitForGameData();
}

void CityScene::waitForGameData() {
    if (!use.gameStats.gotData) {
        // The wait has no limit: it asks again every 250 ms, so data that arrive after 600 ms are
        // seen at about 750.
        scope.after(250ms, [this] { waitForGameData(); });
        return;
    }
    // Before the map is touched: a record from a newer build switches saving off.
    use.notices.checkVersion();
    use.hud.buildHudBars();
    use.hud.bottomBar.setLeaderboardIcon(use.run.gameOnline);
    if (build::debug)
        addDebugBanner();
    use.readouts.countNotifications();
    use.visitPoll.getMyStats();
    use.loader.getMyMap([this] { use.play.playGameNow(); });
}

void CityScene::addDebugBanner() const {
    constexpr Colour red{0.8, 0, 0, 0.8};
    const Group banner = use.hud.uiTopButtons.addGroup({use.kit.screen.centre().x, 20});
    banner.toBack();
    // The two halves meet in the middle and reach 600 points to each side, fading outwards.
    banner.addRect({-300, 0}, {600, 40}).setFill(Gradient{red, red.withAlpha(0), engine::Towards::left});
    banner.addRect({300, 0}, {600, 40}).setFill(Gradient{red, red.withAlpha(0), engine::Towards::right});
    banner.addText({.text = use.run.customerDebug ? "CUSTOMER DEBUG BUILD" : "DEBUG BUILD", .width = 400});
}

void CityScene::overlayBegan(std::string_view sceneName) {
    use.outcomes.overlayBegan(sceneName);
}

void CityScene::overlayEnded(std::string_view) {
    use.outcomes.overlayEnded();
}

} // namespace plotmere
