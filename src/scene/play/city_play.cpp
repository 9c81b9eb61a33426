/*
 * Takes the city scene in and out of play. pausePlay stops everything and playGameNow starts it
 * again, by startPlay after a loading screen or cover and by resumePlay otherwise; both then zoom
 * in, and beginFreePlay hands over control. hideCity and the covers hide the scene while another
 * city is loaded or the map is reset. Delayed work that belongs to one spell of play goes through
 * steps, which pausePlay empties.
 */
#include "scene/play/city_play.hpp"

#include "city/grid/city.hpp"
#include "city/grid/rebuild.hpp"
#include "city/simulation/achievements.hpp"
#include "frame/core/limits.hpp"
#include "frame/core/stopwatch.hpp"
#include "frame/ui/dialogs.hpp"
#include "frame/ui/loading_screen.hpp"
#include "frame/ui/modal.hpp"
#include "frame/ui/panels.hpp"
#include "frame/ui/sfx.hpp"
#include "render/world_rendering.hpp"
#include "scene/camera/camera.hpp"
#include "scene/editing/editing.hpp"
#include "scene/events/timed_events.hpp"
#include "scene/events/tutorial.hpp"
#include "scene/hud/hud.hpp"
#include "scene/hud/hud_readouts.hpp"
#include "scene/overlay/overlays.hpp"
#include "scene/play/loading_card.hpp"
#include "scene/play/screen_capture.hpp"
#include "scene/popups/notices.hpp"
#include "state/game_stats.hpp"
#include "vehicles/traffic.hpp"

namespace plotmere {
namespace {

constexpr TilePos middleOfMap{map::maxTilesX / 2, map::maxTilesY / 2};

// False for an empty tile. Of the buildings it leaves out decorations, padlocks, runways, those on
// a road and those with an emitter.
bool canBurn(const Tile& tile) {
    const BuildingSpec* row = tile.building;
    return row && row->type != BuildingType::decorations && row->name != "padlock" && !row->isRunway &&
           !row->onRoad && row->emitter.empty();
}

} // namespace

// Two separate holders for delayed work: steps is cancelled at each pause, while scope serves the
// dialog boxes and is left alone by it.
CityPlay::CityPlay(const Needs& needs)
    : use(needs), steps(needs.kit.scheduler()), scope(needs.kit.scheduler()) {}

void CityPlay::playGameNow(bool afterSync) {
    GameStats& gameStats = use.gameStats;
    const WorldLayers& layers = use.world.layers;
    // Must come first: it cancels the steps of the previous spell and clears isOn and canOnFrame,
    // which are set again below.
    pausePlay();
    use.editing.cancelTool();
    gameStats.loaded = true;
    gameStats.canRecalculate = gameStats.myMap;
    // dismiss stands on the left so that it is called even when a cover is up. With neither a
    // loading screen nor a cover, play goes on from a hidden city.
    if (use.loadingScreen.dismiss() || loadingImage)
        startPlay(afterSync);
    else
        resumePlay();

    // A fade-out begun by fadeOutWorld or showResetCover may still be running and would pull the
    // alpha down again.
    layers.masterDisplayGroup.cancelTweens();
    layers.masterDisplayGroup.setAlpha(1);
    layers.tunnelDisplayGroup.setAlpha(0);
    layers.ghostDisplayGroup.setAlpha(gameStats.myMap ? 1 : 0);
    if (gameStats.gridTool)
        layers.gridDisplayGroup.setAlpha(0.15);
    rebuildTransportation(use.city);
    gameStats.avgFPS = 30;
    gameStats.canOnFrame = true;
    gameStats.saving = false;
    isOn = true;
    zoomIn();
}

void CityPlay::startPlay(bool afterSync) {
    const GameStats& gameStats = use.gameStats;
    // The member is emptied at once while the old cover fades, so a later playGameNow does not
    // take it for a cover that is still up.
    std::exchange(loadingImage, {}).to(500ms).alpha(0).removeAtEnd();
    use.tutorial.showTutorialStep(1000ms);
    if (afterSync)
        use.hud.topBar.startLevel();
    if (gameStats.level >= GameStats::establishedLevel)
        use.hud.bottomBar.removeHelpButton();
    use.hud.topBar.rewriteCounters();

    use.sfx.startMusic();
    use.world.layers.uiDisplayGroup.cancelTweens();
    use.world.layers.uiDisplayGroup.to(750ms).alpha(1);
    if (!gameStats.firstLoad)
        use.hud.fadeBarsIn(250ms);
    recalculateAwards();
    use.events.scheduleWeather();
    use.world.cloudSystem.start();
    use.readouts.updateNewBuildingsBadge();
    use.stopwatch.stopTimer("time to start");
}

void CityPlay::resumePlay() {
    use.hud.restoreBars(500ms);
    // The city stays covered for another 100 ms. Awards are worked out only for the player's own
    // map.
    steps.after(100ms, [this] {
        showCity();
        if (use.gameStats.myMap)
            recalculateAwards();
    });
}

void CityPlay::recalculateAwards() {
    use.achievements.recalculateAchievements();
    use.achievements.recalculateChallenges();
}

// Jumps to the middle of the map at the water zoom level, then moves to the default zoom in 750
// ms. Touch and traffic wait for the end of the animation.
void CityPlay::zoomIn() {
    use.camera.look(middleOfMap, map::zoomLevelForWater);
    use.world.renderer.buildWarmupQueue();
    engine::animate(steps, 750ms)
        .value(map::zoomLevelForWater, Camera::defaultZoom, [this](double zoom) { use.camera.setZoom(zoom); })
        .easing(ease::inSine)
        .onComplete([this] { beginFreePlay(); });
}

void CityPlay::beginFreePlay() {
    isZoomedIn = true;
    use.traffic.enableAllAnimations();
    use.camera.mapTouchOn = true;
    use.world.debug();
    // Income opens 2500 ms after the zoom has ended, about 3250 ms after zoomIn began. A pause in
    // between cancels it.
    steps.after(2500ms, [this] { use.gameStats.canCollectIncome = true; });
    if (!use.gameStats.firstLoad)
        use.adManager->init();
}

void CityPlay::pausePlay() {
    isOn = isZoomedIn = false;
    // Without this, a step scheduled earlier, such as the one that allows income, could switch
    // something back on during the pause.
    steps.cancelAll();
    use.camera.mapTouchOn = false;
    use.camera.resetTouch();
    use.gameStats.canOnFrame = use.gameStats.canCollectIncome = false;
}

void CityPlay::hideCity(const CityRow& next) {
    pausePlay();
    use.editing.cancelTool();
    use.editing.hideOverlays();
    use.editing.turnEyeToolOff();
    // The picture is taken before the world is forgotten, so the old city can still be shown while
    // its objects go.
    use.capture.setScreenCapture(ScreenCapture::OnResize::cover);
    use.traffic.disableAllAnimations();
    use.world.forgetCity();
    use.world.renderer.stopWarmupQueue();

    loadingCard.remove();
    // The card appears after 50 ms and the bars begin to fade at 150 ms. The row is copied, as the
    // caller's may be gone by then.
    steps.after(50ms, [this, next] {
        loadingCard = addLoadingCard(use.kit, next);
        loadingCard.from(150ms).alpha(0);
        steps.after(100ms, [this] { use.hud.fadeBarsOut(100ms); });
    });
}

void CityPlay::showCity() {
    use.capture.removeScreenCapture();
    loadingCard.to(150ms).alpha(0).removeAtEnd();
}

// Makes five attempts, each drawing random tiles until one can burn or 10,001 draws are used up.
// canBurn does not look at isOnFire, so two attempts may land on the same tile: five is the most
// that can be lit, not a fixed number.
void CityPlay::startFiresInCityBeingVisited() {
    constexpr int attempts = 5, drawsPerAttempt = 10'001;
    if (use.gameStats.otherCityFires_Today >= limits::maxFiresPerDay)
        return;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        for (int draw = 0; draw < drawsPerAttempt; ++draw) {
            Tile& tile = use.city.buildings[{use.random.between(1, map::maxTilesX),
                                             use.random.between(1, map::maxTilesY)}];
            if (canBurn(tile)) {
                tile.isOnFire = true;
                break;
            }
        }
    }
    // Once after all attempts, so the buildings are rebuilt a single time with the new fires.
    rebuildBuildings(use.city);
}

// Pauses play and replaces an earlier cover. As loadingImage is then set, the next playGameNow
// goes through startPlay, which fades the cover out. The text is kept so that it can be changed
// while the cover is up.
void CityPlay::showCover(double darkness, const std::string& text) {
    const ui::Kit& kit = use.kit;
    pausePlay();
    loadingImage.remove();
    loadingImage = ui::addCentredGroup(kit, kit.display.stage());
    ui::createScreenLock(kit, loadingImage, darkness);
    ui::addScreenWideBar(kit, loadingImage, {}, 40, theme::UIColour3, 0.75, 100);
    coverText = ui::addTextNoWidth(kit, loadingImage, {}, text, 24);
    loadingImage.from(250ms).alpha(0);
}

void CityPlay::showAccountSyncCover() {
    showCover(0.3, use.kit.translate("syncing with email, please wait..."));
}

void CityPlay::showResetCover(const std::string& text) {
    const WorldLayers& layers = use.world.layers;
    // Full darkness here, against 0.3 for the account sync. The three world groups fade out behind
    // it; playGameNow brings the master group back, and startPlay the UI group.
    showCover(1, text);
    for (const Group& layer : {layers.masterDisplayGroup, layers.weatherDisplayGroup, layers.uiDisplayGroup})
        layer.to(250ms).alpha(0);
}

// Needs a cover that is still up, since coverText belongs to the one shown last.
void CityPlay::replaceResetCoverText(const std::string& text) {
    coverText.setText(text);
}

void CityPlay::showLoadingStatus(const std::string& text) {
    use.loadingScreen.setStatus(text);
}

void CityPlay::showNoCityWarning() {
    use.notices.showNoCityWarning();
}

void CityPlay::showOutdatedMapWarning() {
    use.notices.showOutdatedMapWarning();
}

void CityPlay::disableAllAnimations() {
    use.traffic.disableAllAnimations();
}

void CityPlay::offerCity(const std::string& title, const std::string& question, const std::string& cityId) {
    // The id is copied because the answer comes after this method has returned. Yes closes the
    // overlay with a ConnectEmail result, which makes OverlayOutcomes start the sync; any other
    // answer changes nothing.
    const auto onAnswer = [this, cityId](ui::Answer answer) {
        if (answer == ui::Answer::yes)
            use.overlays.close(result::ConnectEmail{cityId});
    };
    ui::yesNoBox(use.kit, scope, title, question, onAnswer, ui::Warning::shown);
}

void CityPlay::fadeOutWorld() {
    use.world.layers.masterDisplayGroup.to(500ms).alpha(0);
}

void CityPlay::showError(const std::string& title, const std::string& message) {
    ui::msgbox(use.kit, scope, title, message);
}

// The signal goes with it so that the build menu does not reopen at the tab and scroll position
// used in the old city.
void CityPlay::forgetCity() {
    use.world.forgetCity();
    use.overlays.buildingMenuCleared.emit();
}

} // namespace plotmere
