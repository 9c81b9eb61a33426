/*
 * Plants trees on tapped tiles and rectangles, lets the player replant them or choose their kind
 * and density, and charges for them when YES is pressed. Every planting goes through the undo
 * cache, and showPlanted then prices what the cache holds, so currentMoveCost covers all
 * rectangles so far and not just the last. That price, compared with the player's money, decides
 * whether YES is enabled. The commit takes its counts from the cache, so it has to do so before
 * commitEdits empties it.
 */
#include "scene/editing/tools/forest_tool.hpp"

#include "frame/ui/panels.hpp"
#include "render/world_rendering.hpp"
#include "state/data_server.hpp"
#include "state/game_stats.hpp"

namespace plotmere {

ForestTool::ForestTool(Workbench& use)
    : BlockTool(use, UiMode::trees, {.givesTreesBack = false}),
      trees(use.memory.forestTreeSet ? ForestTrees::ofSet(*use.memory.forestTreeSet)
                                     : ForestTrees::starting()) {}

void ForestTool::addControls(const Group& group) {
    ModeBar bar(use.kit, group, mode);
    bar.addYesNo([this] { commit(); }, [this] { cancelEdits(); },
                 [this] { return !isOverLimit && !isTooDear(); });
    bar.addButton(
        Icon::flip, [this] { regenerate(); }, [this] { return !isOverLimit && !settling.isActive(); });
    bar.addButton(Icon::trees, [this, group] { showChooser(group); });

    // The switches refer to the field itself, so what they write is what forester() passes on at
    // the next planting.
    int& forestMode = use.gameStats.forestMode;
    const auto density = [&forestMode](std::string_view key, int value) {
        return ModeBar::Switch{key, [&forestMode, value] { return forestMode == value; },
                               [&forestMode, value] { forestMode = value; }};
    };
    bar.addSwitches({density("low", 1), density("medium", 2), density("high", 3), density("random", 4)});
    bar.addCost([this] { return currentMoveCost == 0 ? "" : "$" + use.kit.commaValue(currentMoveCost); },
                [this] { return isTooDear(); });
}

// The tile is planted at once as a rectangle of one. Answering true makes it the first corner, so
// a tap on another tile then plants the rectangle between the two.
bool ForestTool::tapTile(TilePos tile) {
    plant({tile, tile});
    return true;
}

Forester ForestTool::forester() const {
    return {use.city, use.cache, use.random, trees, use.gameStats.forestMode};
}

void ForestTool::plant(TileArea area) {
    placeTrees = area;
    forester().plantForest(area);
    showPlanted();
}

void ForestTool::regenerate() {
    const std::vector<TileEdit>& planted = use.cache.uiMoves();
    if (planted.empty())
        return;
    // The old trees' end is animated before the replanting changes what stands on these tiles.
    // Visibility is asked again afterwards for the fade.
    for (const TileEdit& edit : planted)
        if (use.world.graphics[edit.tile].isVisible)
            use.world.effects.animate(edit.tile, TileAnimation::destroy, {.noParticles = true});
    forester().regenerate();
    showPlanted();
    for (const TileEdit& edit : planted)
        if (const TileGraphics& drawn = use.world.graphics[edit.tile]; drawn.isVisible)
            drawn.buildingGraphic.setAlpha(0).to(750ms).alpha(1).easing(ease::inQuart);
    // The wait outlasts the 750 ms fade and grows with the planting: 400 edits give 1000 + 200 =
    // 1200 ms. Until it ends the flip button stays disabled.
    settling = scope.after(Millis(1000 + planted.size() / 2), [] {});
}

void ForestTool::showPlanted() {
    currentMoveCost = forestCost(use.city, use.cache);
    use.world.renderer.preRender();
    // The new trees stand out from those that the eye tool fades.
    for (const TileEdit& edit : use.cache.uiMoves())
        use.world.graphics[edit.tile].image.setAlpha(1);
}

void ForestTool::showChooser(const Group& group) {
    constexpr double cellWidth = 84;
    constexpr Size size{cellWidth * forestTreeSetCount + 44, 180};
    const ui::Kit& kit = use.kit;
    const Group chooser = group.addGroup(kit.screen.centre());
    const auto close = [chooser] { chooser.to(150ms).alpha(0).removeAtEnd(); };
    ui::createScreenLock(kit, chooser, 0, [close](const TouchEvent& event) {
        if (event.phase == TouchPhase::ended)
            close();
    });
    chooser.addRoundedRect({}, size, 10).setFill(theme::UIFill).swallowTouches();
    addFittedText(kit, chooser, {0, -62}, kit.translate("choose tree type"), 28, {size.width - 140, 44});
    kit.getImage(chooser, "close", {size.width / 2 - 30, -62}, Size{40, 40})
        .setFill(Colour::grey(0.3))
        .onTouchEnded(close);

    // Centres the row on the panel: with five sets, for instance, set 1 would stand at (1 - 3) *
    // 84 = -168 and set 3 at 0. Dividing by 2.0 keeps the half step that an even count needs.
    const auto xOf = [](int set) { return (set - (forestTreeSetCount + 1) / 2.0) * cellWidth; };
    const Shape marker =
        addChoiceMarker(chooser, 70, cellWidth - 14).setX(xOf(use.memory.forestTreeSet.value_or(1)));
    for (int set = 1; set <= forestTreeSetCount; ++set) {
        use.world.pictures.getBuildingImage(ForestTrees::sampleOf(set),
                                            chooser.addGroup({xOf(set), 58}).setScale(1.3));
        // An undrawn rectangle takes the touches, so the whole cell reacts and not just the sample
        // picture.
        chooser.addRect({xOf(set), 20}, {cellWidth, 120})
            .setVisible(false)
            .setHitTestable(true)
            .onTouchEnded([=, this] {
                // The workbench's memory lets the next forest tool start with this set, while
                // `trees` serves the open one. Nothing already planted is changed here.
                use.memory.forestTreeSet = set;
                trees = ForestTrees::ofSet(set);
                marker.setX(xOf(set));
                chooser.scope().after(100ms, close);
            });
    }
    chooser.setAlpha(0).to(150ms).alpha(1);
}

bool ForestTool::isTooDear() const {
    return currentMoveCost > use.gameStats.getMoney();
}

void ForestTool::commit() {
    GameStats& gameStats = use.gameStats;
    const std::vector<TileEdit>& planted = use.cache.uiMoves();
    if (currentMoveCost != 0) {
        gameStats.addMoney(-currentMoveCost);
        gameStats.totalSpentOnDecorations += currentMoveCost;
        gameStats.totalBuildingsDecorations += static_cast<double>(planted.size());
        use.animateText("-$" + use.kit.commaValue(currentMoveCost), middleOf(placeTrees));
        use.dataServer.logBuilding("forest", currentMoveCost, 0, 0);
    }
    if (const ViewState& view = use.world.view; view.eyeToolView)
        for (const TileEdit& edit : planted)
            use.world.eyeTool.showEyeTool(edit.tile, true, view.eyeToolView_Show);
    countTextures();
    rebuildNetworks();
    commitEdits();
}

} // namespace plotmere
