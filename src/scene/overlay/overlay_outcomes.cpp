/*
 * Turns the opening and closing of an overlay screen into changes to the city scene. overlayBegan
 * clears the stored result and freezes the city; overlayEnded lifts the freeze, takes the result
 * out of Overlays and passes it to the act overload for its type. The handlers that place a
 * building meet in place, while a reset and a switch to an e-mailed city both go through leaveCity
 * first. Each handler decides for itself whether the bars come back, so a new one has to settle
 * that too.
 */
#include "scene/overlay/overlay_outcomes.hpp"

#include "city/grid/building_search.hpp"
#include "city/grid/city.hpp"
#include "city/grid/rebuild.hpp"
#include "city/simulation/simulation.hpp"
#include "city/storage/account_link.hpp"
#include "city/storage/map_saver.hpp"
#include "frame/core/catalogue.hpp"
#include "frame/ui/effects.hpp"
#include "frame/ui/sfx.hpp"
#include "render/world_rendering.hpp"
#include "scene/camera/camera.hpp"
#include "scene/editing/editing.hpp"
#include "scene/events/currencies.hpp"
#include "scene/events/mini_games.hpp"
#include "scene/events/rewarded_adverts.hpp"
#include "scene/events/tutorial.hpp"
#include "scene/hud/hud.hpp"
#include "scene/hud/message_bar.hpp"
#include "scene/overlay/overlays.hpp"
#include "scene/play/city_play.hpp"
#include "scene/play/screen_capture.hpp"
#include "scene/visit/visits.hpp"
#include "vehicles/traffic.hpp"

#include <cmath>

namespace plotmere {

OverlayOutcomes::OverlayOutcomes(const Needs& needs) : use(needs), scope(needs.kit.scheduler()) {}

void OverlayOutcomes::overlayBegan(std::string_view sceneName) {
    use.kit.vistrel.isOverlay = true;
    // Starting from None means that a screen which closes without setting a result leads back to
    // normal play.
    use.overlays.setResult(result::None{});
    use.camera.resetTouch();
    use.messages.removeMessage();
    // The city map's button has frozen the city already.
    if (sceneName != request::CityMap::sceneName)
        scope.after(20ms, [this] { freezeCity(); });
}

// Captures the screen in every case; the recolouring and the transparent UI and weather groups are
// only for a running mini game.
void OverlayOutcomes::freezeCity() const {
    const Image picture = use.capture.setScreenCapture();
    if (!use.gameStats.minigameRunning)
        return;
    picture.setEffect(effects::colourise());
    use.world.layers.uiDisplayGroup.setAlpha(0);
    use.world.layers.weatherDisplayGroup.setAlpha(0);
}

void OverlayOutcomes::overlayEnded() {
    use.capture.removeScreenCapture();
    use.kit.vistrel.isOverlay = false;
    use.kit.vistrel.activeScene = ActiveScene::none;

    // The second tap of a double tap on a close icon must not reach the bars.
    use.hud.hudReady = false;
    // Restarts the wait when overlays close in quick succession: with closes at 0 and 100 ms, the
    // bars become ready at 350 ms, not at 250 ms.
    settling.cancel();
    settling = scope.after(250ms, [this] {
        use.hud.hudReady = true;
        use.simulation.achievements.recalculateAchievements();
    });
    // This comes last because a handler may open the next overlay at once, as GetCurrency does,
    // and the flags cleared above must not overwrite what that opening sets. The result is also
    // out of the store before its handler runs, so it cannot be acted on twice.
    std::visit([this](const auto& outcome) { act(outcome); }, use.overlays.takeResult());
}

// The only closing handler that also cancels a placement; CloseBuilding and the others leave one
// as it is.
void OverlayOutcomes::act(const result::None&) {
    use.editing.cancelPlacement();
    use.tutorial.showTutorialStep();
    use.hud.restoreBars();
}

void OverlayOutcomes::act(const result::NoUI&) {
    use.hud.hideBars();
}

void OverlayOutcomes::act(const result::CloseBuilding&) {
    use.tutorial.showTutorialStep(1ms);
    use.hud.restoreBars();
}

void OverlayOutcomes::act(const result::CloseWarehouse&) {
    use.hud.restoreBars();
}

void OverlayOutcomes::act(const result::LeaderboardClosed&) {
    use.hud.restoreBars();
}

// Tells success from refusal by whether a tool is open after beginPlacing. On success the bars are
// left to the placement; on refusal the scene goes back to normal play.
void OverlayOutcomes::place(const PlacementOrder& order) const {
    use.editing.beginPlacing(order);
    if (use.editing.isToolOpen())
        return;
    // There was no room for it, or no such building.
    use.tutorial.showTutorialStep();
    use.hud.restoreBars();
}

void OverlayOutcomes::act(const result::Building& chosen) {
    place({.building = chosen.building, .charge = true, .dragFrom = chosen.drag});
}

void OverlayOutcomes::act(const result::Preview& chosen) {
    place({.building = chosen.building, .placementIsPreview = true});
}

// StoredCopy is filled by position as slot, index, upgrade, while the result declares them as
// upgrade, index, slot. All three are plain ints there, so a swap would still compile: the second
// copy in slot 3 must be passed as 3, 2.
void OverlayOutcomes::act(const result::AddFromWarehouse& stored) {
    place({.building = stored.building,
           .dragFrom = stored.drag,
           .placingWarehouseItem = StoredCopy{stored.slot, stored.index, stored.upgrade}});
}

void OverlayOutcomes::act(const result::BuildingFromNotification& gift) {
    place({.building = gift.building, .placingNotificationID = gift.notificationID});
}

void OverlayOutcomes::act(const result::AddRoad& chosen) {
    use.editing.openTool(chosen.tool);
}

// The tile stats are rebuilt before the city statistics are recalculated from the changed city.
// The upload save follows two seconds later.
void OverlayOutcomes::act(const result::Upgrade& upgraded) {
    use.hud.restoreBars();
    for (const TilePos tile : upgraded.tiles)
        use.world.effects.animate(tile, TileAnimation::build);
    use.sfx.play(SoundEffect::build);
    rebuildTileStats(use.city);
    use.simulation.statistics.reCalculateStats();
    scope.after(2000ms, [this] { use.mapSaver.saveMap({.upload = true}); });
}

void OverlayOutcomes::act(const result::Delete& chosen) {
    use.hud.restoreBars();
    use.editing.deleteSelectedBuildings({chosen.tile});
}

// Transport has its own menu; another lack, such as water, opens the build menu on the buildings
// that provide it.
void OverlayOutcomes::act(const result::FixIt& problem) {
    if (problem.what == Fixit::transport)
        return use.overlays.show(request::AddRoad{});
    use.overlays.show(request::AddBuilding{.fixit = problem.what});
    use.hud.fadeBarsOut();
}

// A tile in the result wins over the search. Without one, the catalogue must know the building and
// the city must hold a copy; otherwise the bars return and the camera stays put.
void OverlayOutcomes::act(const result::GotoBuilding& wanted) {
    use.hud.restoreBars();
    std::optional<TilePos> found = wanted.tile;
    if (const BuildingSpec* row = use.city.catalogue.getBuilding(wanted.building); row && !found)
        found = findBuildingInMyCity(use.city, use.camera.centreTile(), *row);
    if (!found)
        return;
    // The offset is half the building's size in tile heights, so a building of size 2 is shifted
    // by one tileH.
    use.camera.centreOn(*found, use.city.buildings[*found].size() * map::tileH / 2);
    use.editing.selectBuilding(*found);
}

void OverlayOutcomes::act(const result::GetCurrency& lacking) {
    use.hud.restoreBars();
    use.overlays.show(request::CityExchange{lacking.currency});
}

// The amount is already in the purse, so this only animates it. Money is scaled down for the
// animation: 5000 money passes 5, while 5 gold passes 5.
void OverlayOutcomes::act(const result::Exchange& received) {
    use.hud.restoreBars();
    use.hud.animateResourcesIcon(received.kind,
                                 received.kind == Currency::money ? received.amount / 1000 : received.amount);
}

void OverlayOutcomes::act(const result::Credit& gift) {
    GameStats& gameStats = use.gameStats;
    // Rejects NaN, infinity and negative amounts before anything is paid or marked; zero passes.
    if (!std::isfinite(gift.amount) || gift.amount < 0)
        return;
    credit(gameStats, gift.whichOne, gift.amount);
    // The id is added only when absent, so the list holds it once. Payment and mark are both made
    // before saveData, so that one save covers them.
    if (gift.notificationID && !gameStats.hasCollectedNotification(*gift.notificationID))
        gameStats.notificationsCollected.push_back(*gift.notificationID);
    use.recordKeeper.saveData();
    use.hud.animateResourcesIcon(gift.whichOne, gift.amount);
    use.messages.addMessage(creditMessage(use.kit.language, gift.whichOne, gift.amount), 1000ms);
}

void OverlayOutcomes::act(const result::ShowVideoAd&) {
    use.hud.restoreBars();
    use.adverts.startRewardedAdvert();
}

// Brings back the four layers and the default zoom before centring on a tile. Without a tile the
// camera is not recentred.
void OverlayOutcomes::act(const result::CityMap& closed) {
    const WorldLayers& layers = use.world.layers;
    use.hud.restoreBars();
    use.camera.setZoom(Camera::defaultZoom);
    for (const Group& layer : {layers.waterDisplayGroup, layers.cloudDisplayGroup, layers.weatherDisplayGroup,
                               layers.ghostDisplayGroup})
        layer.setVisible(true);
    if (closed.tile)
        use.camera.centreOn(*closed.tile);
    use.world.renderer.fullRenderEnd();
    use.traffic.enableAllAnimations();
}

void OverlayOutcomes::act(const result::Map& loaded) {
    use.visits.arrive(loaded.city);
}

void OverlayOutcomes::leaveCity() const {
    use.editing.cancelTool();
    use.editing.hideOverlays();
    use.editing.turnEyeToolOff();
    use.tutorial.endTutorialNow();
}

// Tools and tutorial are closed and the warmup queue is stopped before the map is reset beneath
// them. Only a hard reset also starts the level display again.
void OverlayOutcomes::act(const result::Reset& reset) {
    leaveCity();
    use.world.renderer.stopWarmupQueue();
    use.cityReset.resetMyMap(reset.choice);
    if (reset.choice.mode == ResetMode::hard)
        use.hud.topBar.startLevel();
}

void OverlayOutcomes::act(const result::ConnectEmail& found) {
    leaveCity();
    use.play.showAccountSyncCover();
    use.gameStats.showBonusBuildings = false;
    use.hud.sideIcons.showSecureCityIcon(false);
    use.hud.sideIcons.removeBonusBuildingIcon();
    // The wait equals the 250 ms in which the cover fades in, so the sync starts behind a full
    // cover. The id is copied because the result is gone once overlayEnded returns.
    scope.after(250ms, [this, id = found.cityId] { use.accountLink.syncToExistingMap(id); });
}

void OverlayOutcomes::act(const result::SecuredCity&) {
    constexpr double reward = 25;
    use.tutorial.showTutorialStep();
    // The icon stays only while no e-mail address is stored.
    use.hud.sideIcons.showSecureCityIcon(use.gameStats.email.empty());
    use.gameStats.addGold(reward);
    use.recordKeeper.saveData();
    use.hud.animateResourcesIcon(Currency::gold, reward);
    use.messages.addMessage(use.kit.translate("25 gold awarded for securing your city"), 1000ms);
}

void OverlayOutcomes::act(const result::PlayMiniGame& chosen) {
    use.hud.restoreBars();
    use.editing.hideOverlays();
    use.miniGames.launchMiniGame(chosen.building);
}

void OverlayOutcomes::act(const result::EndMiniGame&) {
    use.miniGames.returnFromMiniGame();
}

} // namespace plotmere
