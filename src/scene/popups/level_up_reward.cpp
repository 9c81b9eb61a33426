/*
 * Pays the reward for the level just reached, then shows it in a pop-up with a strip of the
 * buildings that the level unlocks. The amounts are credited before anything is drawn; closing the
 * pop-up only plays the icon animations and saves the map, so the reward cannot be paid twice by
 * dismissing it. The strip centres a few buildings and scrolls when there are too many.
 */
#include "scene/popups/level_up_reward.hpp"

#include "city/simulation/statistics.hpp"
#include "city/storage/map_saver.hpp"
#include "engine/core/clock.hpp"
#include "engine/graphics/textures.hpp"
#include "engine/widgets/scroll_view.hpp"
#include "frame/core/catalogue.hpp"
#include "frame/ui/buttons.hpp"
#include "render/world_rendering.hpp"
#include "scene/hud/hud.hpp"
#include "scene/popups/reward_popups.hpp"
#include "state/game_stats.hpp"

namespace plotmere {
namespace {

constexpr Size stripSize{840, 230};
constexpr double itemWidth = 140;
constexpr double titleY = -212, titleHeight = 0.7;

// Takes only displayed rows whose unlock level is exactly this one. The pointers refer to the
// catalogue's rows and own nothing.
std::vector<const BuildingSpec*> buildingsOfLevel(const Catalogue& catalogue, int level) {
    std::vector<const BuildingSpec*> found;
    for (const BuildingSpec& row : catalogue.getBuildings())
        if (row.display && row.unlock == level)
            found.push_back(&row);
    return found;
}

} // namespace

void LevelUpReward::showLevelUpReward() {
    const ui::Kit& kit = use.kit;
    GameStats& gameStats = use.gameStats;
    const LevelReward reward = rewardOfLevel(gameStats.level);
    gameStats.addMoney(reward.money);
    gameStats.addGold(reward.gold);
    gameStats.addDiamonds(reward.diamonds);
    // On a first load the reward has been credited by now, but nothing is logged, shown or saved
    // here.
    if (gameStats.firstLoad)
        return;

    const std::string level = kit.translate("level <>", gameStats.level);
    const std::string gained = describe(reward, kit.language);
    gameStats.logMessage(level + ". " + gained, static_cast<double>(use.clock.unixTime()));

    // Shared by the pop-up's own dismissal and the CLOSE button. The reward is captured by value,
    // because this outlives the call.
    const auto dismiss = [this, reward] { close(reward); };
    const Group popup = use.popups.open(150ms, dismiss);
    use.popups.addSunburst({});
    const Group title = use.popups.addTitle(popup, {0, titleY}, engine::utf8::upper(level), 2, titleHeight);
    use.popups.addLine(popup, {0, -142},
                       gained + "\n" + kit.translate("the following new buildings are now unlocked..."), 18);
    const auto buildings = buildingsOfLevel(use.catalogue, gameStats.level);
    // An empty list still gets its strip; only the line with the count is left out.
    addStrip(popup, buildings);
    if (const int count = static_cast<int>(buildings.size()); count > 0)
        use.popups.addLine(popup, {0, 160},
                           count == 1 ? kit.translate("1 new building is available")
                                      : kit.translate("<> new buildings are available", count),
                           18);
    ui::addButton(kit, popup, {0, 215}, "CLOSE", dismiss);
    // On a screen 540 high the title would stand under the top bar's figures.
    use.popups.showContents([this, title] { title.setY(use.popups.clearOfTheFigures(titleY, titleHeight)); });

    use.statistics.reCalculateStats();
    // Both delays run on this object's scope and not on the pop-up's, so they are not tied to how
    // long the pop-up stays open.
    scope.after(150ms, [this] { use.mapSaver.saveMap(); });
    scope.after(1500ms, [this] { use.world.fireworks.addFireworks(10); });
}

void LevelUpReward::addStrip(const Group& popup, const std::vector<const BuildingSpec*>& buildings) const {
    const engine::ScrollView strip(popup, {.topLeft = {-stripSize.width / 2, -100},
                                           .size = stripSize,
                                           .scrolling = engine::Scrolling::horizontal});
    const double width = itemWidth * static_cast<double>(buildings.size());
    // Room left over when the items do not fill the strip, shared between both ends. Three items
    // take 420 of 840, so the first centre is at 210 + 70 = 280 and the last at 560. Seven take
    // 980, which leaves no spare, and the strip scrolls.
    const double spare = std::max(0.0, stripSize.width - width);
    strip.setScrollSize({width, stripSize.height});
    // Six items fill the 840 exactly and still do not scroll.
    strip.setLocked(width <= stripSize.width);
    strip.setMask({use.kit.display.textures().picture("images/assets/addtransportmask.png"), {}, stripSize});

    for (int index = 0; const BuildingSpec* row : buildings) {
        // Uses the index before the delay below counts it up, so the first item is at half a width
        // and starts after 300ms, the next after 400ms.
        const Group item = strip.content().addGroup({spare / 2 + itemWidth * (index + 0.5), 190});
        addBuilding(item, *row);
        item.setAlpha(0)
            .setScale(0.01)
            .to(400ms)
            .alpha(1)
            .scale(1)
            .easing(ease::outBack)
            .delay(200ms + 100ms * ++index);
    }
}

void LevelUpReward::addBuilding(const Group& item, const BuildingSpec& row) const {
    use.world.pictures.getBuildingImage(row, item.addGroup().setScale(scaleToShow(row, {120, 190}, 1.5)));
    const std::string name = use.kit.language.translateIfKnown(row.displayName);
    // The length is in bytes, so an accented letter in UTF-8 counts more than once. Up to 19 gives
    // size 12, 20 to 25 gives 11, and longer names 10.
    const double size = name.size() > 25 ? 10 : name.size() >= 20 ? 11 : 12;
    ui::ShadowedText(
        item, {.text = name, .position = {0, 20}, .font = use.kit.textFont(), .size = size, .width = 132},
        {1, 1}, engine::black);
}

void LevelUpReward::close(const LevelReward& reward) {
    // The reward is copied in, since the reference may no longer be valid when the callback runs.
    use.popups.close([this, reward] {
        use.hud.animateResourcesIcon(Currency::money, reward.money);
        use.hud.animateResourcesIcon(Currency::gold, reward.gold);
        // Money and gold are animated whatever the amount, diamonds only when some were given.
        if (reward.diamonds > 0)
            use.hud.animateResourcesIcon(Currency::diamonds, reward.diamonds);
        use.mapSaver.saveMap();
    });
}

} // namespace plotmere
