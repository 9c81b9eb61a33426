/*
 * Turns a tap on a control into its effect. The signal of the Hud brings the control to the
 * handler set up in the constructor, which asks isAllowed, closes what is open over the bars, and
 * then either shows the screen that screenOf names or leaves the rest to perform. Controls that
 * need a step before or after their screen, or have no screen, go through perform. The state that
 * decides whether a tap counts is read afresh at that moment from the game record, the overlay
 * manager, the world view and the pending grid view.
 */
#include "scene/hud/hud_commands.hpp"

#include "city/storage/map_saver.hpp"
#include "frame/core/connection.hpp"
#include "frame/core/settings.hpp"
#include "frame/ui/dialogs.hpp"
#include "frame/ui/modal.hpp"
#include "frame/ui/panels.hpp"
#include "render/world_rendering.hpp"
#include "scene/camera/camera.hpp"
#include "scene/editing/editing.hpp"
#include "scene/events/rewarded_adverts.hpp"
#include "scene/events/tutorial.hpp"
#include "scene/hud/hud.hpp"
#include "scene/hud/message_bar.hpp"
#include "scene/hud/unsaved_mark.hpp"
#include "scene/overlay/overlays.hpp"
#include "scene/play/screen_capture.hpp"
#include "scene/popups/bonus_carousel.hpp"
#include "scene/popups/daily_bonus_wheel.hpp"
#include "state/game_stats.hpp"
#include "vehicles/traffic.hpp"

namespace plotmere {
namespace {

/// The controls that do nothing but open a screen.
std::optional<OverlayRequest> screenOf(HudControl control) {
    // An empty result sends the control on to perform, so one that gains a side effect has to move
    // there and leave this list.
    switch (control) {
    case HudControl::demand:
    case HudControl::stats: return request::CityStats{};
    case HudControl::happiness: return request::CityStats{request::CityStats::Page::happiness};
    case HudControl::transport: return request::AddRoad{};
    case HudControl::advisor: return request::CityAdvisor{};
    case HudControl::achievements: return request::CityAchievements{};
    case HudControl::settings: return request::Settings{};
    case HudControl::secureCity: return request::Settings{request::Settings::Page::account};
    default: return {};
    }
}

} // namespace

HudCommands::HudCommands(const Needs& needs) : use(needs), scope(needs.kit.scheduler()) {
    use.hud.tapped.connect(scope, [this](HudControl control) {
        // Comes before the check, so that the camera's touch is reset for a refused tap as well.
        use.camera.resetTouch();
        if (!isAllowed(control))
            return;
        // Has to come before the action: done afterwards, it would hide the column that a tap on
        // the terrain or menu button has just opened.
        closeHudPopups();
        if (const auto screen = screenOf(control))
            use.overlays.show(*screen);
        else
            perform(control);
    });
}

bool HudCommands::canUseHud() const {
    return use.gameStats.myMap && use.hud.hudReady;
}

bool HudCommands::isAllowed(HudControl control) const {
    // A bar that is fading out still takes taps. While a pop-up is up, or the city is hidden for another, a
    // button held since before must not open anything: a screen would stand above the pop-up, and a visit
    // from it leave the pop-up over the next city; a pop-up would stay over the city that comes.
    const SceneManager& vistrel = use.kit.vistrel;
    // The last condition refuses further taps in the 100 ms between a tap on the grid button and
    // its view, so the view cannot be asked for twice or open over another screen.
    if (vistrel.isOverlay || !vistrel.canOverlay || use.world.view.uiMode != UiMode::none ||
        gridViewOpening.isActive())
        return false;
    // In the first session a control must be the one the tutorial asks for, and the exception for
    // visits below does not apply.
    if (use.gameStats.firstLoad)
        return use.tutorial.asksFor(control) && canUseHud();
    // These three work in another city too, and do not wait for hudReady; the others need the
    // player's own map.
    const bool servesVisits =
        control == HudControl::grid || control == HudControl::leaderboard || control == HudControl::cityMap;
    return servesVisits || canUseHud();
}

void HudCommands::closeHudPopups() const {
    use.editing.hideOverlays();
    use.hud.bottomBar.hidePopupColumns();
    if (use.gameStats.firstLoad)
        use.tutorial.hide();
}

void HudCommands::perform(HudControl control) {
    switch (control) {
    case HudControl::levelRing:
        use.hud.topBar.clearNewVisits();
        // At once: a visit that starts from this screen takes the map away.
        use.gameStats.saving = false;
        // The save is forced and comes before the screen opens, while the own map is still there
        // to be saved.
        use.mapSaver.saveMap({.force = true});
        use.overlays.show(request::CityInfo{});
        return;
    case HudControl::build:
        use.overlays.show(request::AddBuilding{});
        use.hud.hideBars();
        return;
    case HudControl::notifications:
        use.hud.bottomBar.showNotificationBadges(0);
        use.overlays.show(request::SystemNotifications{});
        return;
    case HudControl::terrain:
    case HudControl::menu: return use.hud.bottomBar.showColumn(control);
    case HudControl::eyeTool: return use.editing.stepEyeTool();
    case HudControl::eyeToolLabel: return use.editing.turnEyeToolOff();
    case HudControl::water: return use.editing.openTool(UiMode::water);
    case HudControl::textures: return use.editing.openTool(UiMode::texture);
    case HudControl::trees: return use.editing.openTool(UiMode::trees);
    case HudControl::bulldoze: return use.editing.openTool(UiMode::bulldoze);
    case HudControl::grid: return openGridView();
    case HudControl::help: return void(use.device.openOwnUrl(use.settings.helpPageUrl));
    case HudControl::warehouse: return openWarehouse();
    case HudControl::leaderboard: return openLeaderboard();
    case HudControl::cityMap: return openCityMap();
    case HudControl::hideInterface: return use.hud.hideHudForView();
    case HudControl::freeGold: use.adverts.startRewardedAdvert(); return;
    case HudControl::bonusBuilding: return use.carousel.showBonusBuildingCarousel();
    // The side icon goes as soon as the wheel is asked for, whatever comes of the spin.
    case HudControl::dailyBonus: use.hud.sideIcons.hideDailyBonus(); return use.wheel.showDailyBonusWheel();
    default: return;
    }
}

void HudCommands::openWarehouse() {
    // Below the level the player gets an explanation instead of the screen, and the bars stay;
    // from that level on they are hidden behind the warehouse.
    if (use.gameStats.level < GameStats::establishedLevel) {
        ui::msgbox(use.kit, scope, "warehouse", "your warehouse is unlocked when you have reached level 10");
        return;
    }
    use.overlays.show(request::CityWarehouse{});
    use.hud.hideBars();
}

void HudCommands::openGridView() {
    use.messages.addMessage(use.kit.translate("calculating, please wait..."), 500ms);
    // The wait lets the message go up before the view is worked out. Keeping the task is what lets
    // isAllowed see that an opening is pending.
    gridViewOpening = scope.after(100ms, [this] {
        // A level-up may have come in between.
        if (use.kit.vistrel.canOverlay)
            use.editing.showGridView();
    });
}

void HudCommands::openLeaderboard() {
    const bool isOnline = use.connection.test();
    // The save is asked for with or without a connection; just the leaderboard itself depends on
    // the test made above.
    use.mapSaver.saveMap({.upload = true, .force = true});
    if (!isOnline) {
        ui::msgbox(use.kit, scope, "no connection",
                   "you must be connected to the internet to view the leaderboards");
        return;
    }
    use.overlays.show(request::CityLeaderboard{});
    // The leaderboard can be opened during a visit, when the visit bar is the one in view.
    use.hud.fadeVisitBar(0, 150ms);
}

void HudCommands::openCityMap() const {
    const ui::Kit& kit = use.kit;
    const WorldLayers& layers = use.world.layers;
    use.overlays.show(request::CityMap{});

    // The city map takes this still over, as the capture layer's only child. Behind the map's own picture,
    // which the map draws anew for a new size, it is only fitted to cover the screen.
    const Image picture = use.capture.setScreenCapture(ScreenCapture::OnResize::cover);
    const Group still = layers.screenCaptureDisplayGroup.addGroup();
    // Has no size of its own yet: followScreen below supplies it, and again after a change of the
    // screen.
    const Shape backdrop = still.addRect({}, {}).setFill(Colour::grey(0.2));
    still.insert(picture);
    const Group notice = still.addGroup();
    ui::addScreenWideBar(kit, notice, {}, 40, theme::UIColour3, 0.7);
    ui::addTextNoWidth(kit, notice, {}, kit.translate("loading, please wait..."), 24);
    // The handles are captured by value because the callback outlives this call. The captured kit
    // refers to the object behind use.kit, not to the local name.
    ui::followScreen(kit, still, [&kit, backdrop, notice] {
        backdrop.setPosition(kit.screen.centre()).setSize(kit.screen.size());
        notice.setPosition({kit.screen.centre().x, kit.screen.bounds().yMax - 100});
    });

    // Nothing in this class resumes the vehicles or shows the layers hidden below again, so
    // whoever ends the city map has to.
    use.traffic.disableAllAnimations();
    use.hud.fadeBarsOut();
    use.hud.fadeVisitBar(0, 100ms);
    for (const Group& layer :
         {layers.cloudDisplayGroup, layers.weatherDisplayGroup, layers.ghostDisplayGroup})
        layer.setVisible(false);
}

void HudCommands::setEyeTool() const {
    // Goes first, so that the button gets its new picture with the tool already off.
    use.editing.turnEyeToolOff();
    use.hud.bottomBar.refreshEyeToolButton();
}

void HudCommands::updateUIOnLanguageChange() const {
    use.hud.topBar.rewriteCounters();
    use.unsavedMark.rewrite();
    use.editing.refreshEyeTool();
}

} // namespace plotmere
