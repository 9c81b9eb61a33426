/*
 * Passes reports from the map rules, the simulation, the visitors and the balloon on to sound,
 * floating texts, the bars and the renderer. CityDisplays attaches itself to its sources when
 * built and detaches when destroyed, and between the two they call it through its interfaces. Most
 * methods forward a single call; the loading bar alone keeps state, in a holder, a bar and a value
 * shared by the methods that show, set and hide it.
 */
#include "scene/play/city_displays.hpp"

#include "city/simulation/simulation.hpp"
#include "engine/core/log.hpp"
#include "frame/ui/modal.hpp"
#include "frame/ui/scene_manager.hpp"
#include "frame/ui/sfx.hpp"
#include "render/world_rendering.hpp"
#include "scene/camera/camera.hpp"
#include "scene/events/app_rating.hpp"
#include "scene/events/bonus_buildings.hpp"
#include "scene/hud/hud.hpp"
#include "scene/hud/hud_readouts.hpp"
#include "scene/hud/message_bar.hpp"
#include "scene/popups/level_up_reward.hpp"
#include "state/game_stats.hpp"
#include "vehicles/traffic.hpp"

namespace plotmere {

void MapNotices::playPlaceSound() {
    sfx.play(SoundEffect::place);
}

void MapNotices::playCollectSound() {
    sfx.play(SoundEffect::collect);
}

void MapNotices::animateText(std::string_view text, TilePos tile) {
    floatingTexts.animateText(tile, std::string(text));
}

// Takes a translation key, unlike animateText, which shows its text as given.
void MapNotices::showRefusal(std::string_view key, TilePos tile) {
    floatingTexts.animateText(tile, language.translate(key));
}

void MapNotices::showSaveIcon(bool show) {
    hud.topBar.showSaveIcon(show);
}

CityDisplays::CityDisplays(const Needs& needs) : use(needs) {
    attach(this, &use.messages);
}

CityDisplays::~CityDisplays() {
    // Clears each attachment made by the constructor, so that no source keeps a pointer to a
    // destroyed object.
    attach(nullptr, nullptr);
}

// Used for both attaching and detaching, which keeps the two lists the same: a source added here
// is also released. Announcements go straight to the message bar and not through this class.
void CityDisplays::attach(CityDisplays* displays, Announcer* announcer) const {
    Simulation& simulation = use.simulation;
    simulation.announcer.attach(announcer);
    simulation.attention.attach(displays);
    simulation.statisticsDisplay.attach(displays);
    simulation.rewardDisplay.attach(displays);
    simulation.loopDisplay.attach(displays);
    use.world.visitors.setRewards(displays);
    use.traffic.setRewards(displays);
}

bool CityDisplays::isOverlay() const {
    return use.kit.vistrel.isOverlay;
}

bool CityDisplays::canOverlay() const {
    return use.kit.vistrel.canOverlay;
}

bool CityDisplays::isToolOpen() const {
    return use.world.view.uiMode != UiMode::none;
}

void CityDisplays::showLoadingBar() {
    const ui::Kit& kit = use.kit;
    loadingHolder.remove();
    loadingHolder = kit.display.stage().addGroup();
    // Reset before the builder below runs, because the builder draws the bar at this value.
    loadingValue = 0;
    // The builder clears the holder and makes the bar anew from loadingValue, so a bar that had
    // reached 40 is remade at 40 and not at zero. The bar is 4 narrower than the screen and starts
    // 2 in: on a width of 800 it is 796.
    ui::followScreen(kit, loadingHolder, [this, &kit] {
        const ScreenMetrics& screen = kit.screen;
        loadingHolder.clear();
        loadingBar = ui::newLoadingBar(kit, loadingHolder, engine::black, theme::UIColour2,
                                       {screen.W - 4, 10}, loadingValue, loadingBarMaximum)
                         .setPosition({screen.originX + 2, screen.originY + screen.H - 60});
    });
    loadingHolder.from(500ms).alpha(0);
}

void CityDisplays::setLoadingBar(int value) {
    // Stored as well as shown, for a bar that is remade later.
    loadingValue = value;
    loadingBar.setValue(value);
}

void CityDisplays::hideLoadingBar() {
    // Ends a fade-in that may still be running, so that it does not compete with the fade-out on
    // the same alpha.
    loadingHolder.cancelTweens();
    loadingHolder.to(500ms).alpha(0).removeAtEnd();
}

void CityDisplays::drawNewTiles(TileArea area) {
    // The bar is up while a whole map is drawn, which is when most textures are loaded.
    const auto reportMemory = [this](std::string_view label) {
        // Shifting by 20 turns bytes into whole mebibytes, rounded down: 52,428,800 bytes print as
        // 50.
        if (loadingBar)
            use.log.print("{}{}mb", label, use.kit.display.textureBytes() >> 20);
    };
    // The map may be drawn in several areas. The one holding its low corner reports the start and
    // the one holding its high corner the end; a single area over the whole map reports both.
    if (area.low == wholeMap.low)
        reportMemory("texture memory start: ");
    use.world.tiles.drawNewTiles(area);
    if (area.high == wholeMap.high)
        reportMemory("texture memory end: ");
}

void CityDisplays::updateGraphic(TilePos tile) {
    use.world.buildingDrawing.updateGraphic(tile);
}

void CityDisplays::showCityAdvisorWarning(bool on) {
    use.hud.bottomBar.showCityAdvisorWarning(on);
}

void CityDisplays::animateResourcesIcon(Currency kind, double count) {
    use.hud.animateResourcesIcon(kind, count);
}

void CityDisplays::addFireworks(int rockets) {
    use.world.fireworks.addFireworks(rockets);
}

void CityDisplays::promptAppRating() {
    use.appRating.promptAppRating();
}

void CityDisplays::refreshBonusCountdown() {
    const double secondsLeft = secondsToBonusBuilding(use.gameStats);
    // The icon call must stay on the left of the condition, as it updates the countdown at each
    // refresh. The message is added only when that call returns true and exactly one second is
    // left, so it does not repeat at 2 or 0.
    if (use.hud.sideIcons.showBonusCountdown(secondsLeft) && secondsLeft == 1)
        addMessage(use.kit.translate("your bonus building is ready - collect it now!"), 5000ms);
}

void CityDisplays::refreshFreeGoldIcon() {
    use.hud.sideIcons.showFreeGold(use.adManager->isAdAvailable());
}

void CityDisplays::refreshWarehouseBadge() {
    use.hud.bottomBar.refreshWarehouseBadge();
}

void CityDisplays::refreshCounters() {
    use.hud.topBar.refreshCounters();
}

void CityDisplays::refreshExperienceRing() {
    use.hud.topBar.refreshExperienceRing(
        use.simulation.tables.xpLevels.fractionOf(use.gameStats.level, use.gameStats.xp));
}

void CityDisplays::refreshDemandBars() {
    use.hud.topBar.refreshDemandBars();
}

void CityDisplays::setLeaderboardIcon(bool online) {
    use.hud.bottomBar.setLeaderboardIcon(online);
}

void CityDisplays::showLevelUpReward() {
    use.hud.topBar.startLevel();
    // The help button goes once the level reaches establishedLevel. CityPlay::startPlay makes the
    // same check for a player who is already past it when play starts.
    if (use.gameStats.level >= GameStats::establishedLevel)
        use.hud.bottomBar.removeHelpButton();
    use.levelUp.showLevelUpReward();
}

void CityDisplays::updateNewBuildingsBadge() {
    use.readouts.updateNewBuildingsBadge();
}

void CityDisplays::addMessage(const std::string& text, Millis time) {
    use.messages.addMessage(text, time);
}

void CityDisplays::flyDiamonds(int count) {
    animateResourcesIcon(Currency::diamonds, count);
}

void CityDisplays::flyGold(int count) {
    animateResourcesIcon(Currency::gold, count);
}

void CityDisplays::resetTouch() {
    use.camera.resetTouch();
}

} // namespace plotmere
