/*
 * Sets the props along roads and paths, on single tiles, runs, blocks or the whole map. The chosen
 * kind lives in the workbench's memory, and the choice of networks and of replacing lives in the
 * game stats, so both outlast the tool. The strip, the switches and the dialog write these values,
 * and brush reads them again for each edit. Kind 0 takes props away, which also changes the
 * picture and the question of the button for the whole map.
 */
#include "scene/editing/tools/upgrade_tool.hpp"

#include "city/simulation/simulation.hpp"
#include "frame/ui/buttons.hpp"
#include "frame/ui/dialogs.hpp"
#include "frame/ui/texts.hpp"
#include "render/world_rendering.hpp"
#include "scene/editing/display/highlights.hpp"
#include "state/game_stats.hpp"

namespace plotmere {
namespace {

/// Translation keys of the question before all are upgraded.
struct Wording {
    // The first two serve kind 0. The other three are the title and the two switches of the dialog
    // for the other kinds.
    std::string_view downgrade, downgradeWarning, upgrade, replaceAll, fillGaps;
};

/// By `UpgradeMode`, from roads on.
constexpr auto wordings = std::to_array<Wording>({
    {"downgrade all your roads?", "this will remove all upgrades on your roads", "upgrade all your roads?",
     "upgrade all roads", "upgrade only non-upgraded roads"},
    {"downgrade all your paths?", "this will remove all upgrades on your paths", "upgrade all your paths?",
     "upgrade all paths", "upgrade only non-upgraded paths"},
    {"downgrade all your roads and paths?", "this will remove all upgrades on your roads and paths",
     "upgrade all your roads and paths?", "upgrade all roads and paths",
     "upgrade only non-upgraded roads and paths"},
});

// `both` counts for either network, while `neither` matches no network that is asked for.
bool includes(UpgradeMode mode, UpgradeMode network) {
    return mode == network || mode == UpgradeMode::both;
}

} // namespace

UpgradeTool::UpgradeTool(Workbench& use) : BlockTool(use, UiMode::roadUpgrade, {.givesTreesBack = false}) {
    // It never opens on the kind that removes.
    select(std::max(use.memory.lastRoadPathUpgradeSelected, 1));
    revealGround();
}

void UpgradeTool::addControls(const Group& group) {
    addKindStrip(group);
    ModeBar bar(use.kit, group, mode);
    bar.addYesNo([this] { commitEdits(); }, [this] { cancelEdits(); });
    const Image all = bar.addButton(Icon::upgradeAll, [this] { askToUpgradeAll(); });
    // The button shows what it would do with the kind now chosen. Its first picture is kept in
    // `up`, as it could not be read back from the button after a swap.
    keepUpdated(all, [this, all, up = all.picture(), down = iconPicture(use.kit, Icon::downgradeAll)] {
        all.setPicture(brush().kind == 0 ? down : up);
    });
    bar.addSwitches({blockModeSwitch(), networkSwitch("roads", UpgradeMode::roads),
                     networkSwitch("paths", UpgradeMode::paths)});
}

void UpgradeTool::addKindStrip(const Group& group) {
    const ui::Kit& kit = use.kit;
    const Group strip = addPaletteStrip(kit, group);
    const double width = (kit.screen.W - 116) / (maxRoadLevel + 1);
    // Centres the row on the strip. Were maxRoadLevel 4, kinds 0 to 4 would stand at -2, -1, 0, 1
    // and 2 widths.
    const auto xOf = [width](int kind) { return (kind - maxRoadLevel / 2.0) * width; };
    for (int kind = 0; kind <= maxRoadLevel; ++kind) {
        const Point centre{xOf(kind), -2};
        if (kind == 0)
            kit.getImage(strip, "nosign", centre, Size{30, 30});
        else
            kit.getImage(strip, "treeprop" + std::to_string(kind), centre)
                .setScale(1.25)
                .setFill(use.gameStats.isNight ? treeNightTint : engine::white);
        // The unseen rectangle takes touches over the whole cell, so the player need not hit the
        // small picture.
        strip.addRect(centre, {width, 60}).setVisible(false).setHitTestable(true).onTouchEnded([this, kind] {
            select(kind);
        });
    }
    const Shape marker = addChoiceMarker(strip, 25, width - 4);
    // xOf holds the width by value and is copied here, because the marker is still updated after
    // this method has returned.
    keepUpdated(marker, [=, this] { marker.setX(xOf(brush().kind)); });
}

ModeBar::Switch UpgradeTool::networkSwitch(std::string_view key, UpgradeMode network) {
    UpgradeMode& chosen = use.gameStats.upgradeMode;
    return {key, [&chosen, network] { return includes(chosen, network); },
            [&chosen, network] {
                // The modes work as bits: roads 1 and paths 2 make both 3. Switching roads off in
                // `both` gives 3 ^ 1 = 2, which is paths, and doing it again brings back 3.
                chosen = static_cast<UpgradeMode>(static_cast<int>(chosen) ^ static_cast<int>(network));
            }};
}

// Sets the remembered kind and the view's number together, so that they cannot differ. A change of
// kind should go through here.
void UpgradeTool::select(int kind) {
    use.memory.lastRoadPathUpgradeSelected = use.world.view.uiModeNumber = kind;
}

// Made afresh for each use and not kept, so a new kind or network counts from the next tap on.
UpgradeBrush UpgradeTool::brush() {
    const UpgradeMode chosen = use.gameStats.upgradeMode;
    return {use.city, editor, use.memory.lastRoadPathUpgradeSelected, includes(chosen, UpgradeMode::roads),
            includes(chosen, UpgradeMode::paths)};
}

// In texturing mode a tap changes just this tile and leaves a faint mark, with no refusal asked
// for. Otherwise the brush is first asked for a reason against the tile, and only without one are
// the runs from it toggled.
bool UpgradeTool::tapTile(TilePos tile) {
    const Group marks = use.world.layers.landHighlightDisplayGroup;
    marks.clear();
    if (use.gameStats.texturingMode) {
        addTileMark(use.kit, marks, tile).setAlpha(0.3);
        brush().applyTo(tile);
    } else if (const auto refusal = brush().refusal(tile)) {
        use.showRefusal(*refusal, tile);
    } else {
        brush().toggleRunsFrom(tile);
    }
    return true;
}

void UpgradeTool::tapBlock(const Block& block) {
    const Group layer = use.world.layers.landHighlightDisplayGroup;
    layer.clear();
    // The marks get a group of their own, so that they fade and go as one while the layer itself
    // stays. The next tap clears any that are still fading.
    const Group marks = layer.addGroup().setAlpha(0.3);
    for (TilePos at : block.area)
        addTileMark(use.kit, marks, at);
    marks.to(1000ms).alpha(0).removeAtEnd();
    if (!brush().applyTo(block))
        use.showRefusal("nothing selected", middleOf(block.area));
}

void UpgradeTool::askToUpgradeAll() {
    // `neither` has no wording, and its index would fall below the table. The rest are shifted by
    // one: both is 3 and takes entry 2, the last.
    if (use.gameStats.upgradeMode == UpgradeMode::neither)
        return;
    const ui::Kit& kit = use.kit;
    const Wording& wording = wordings[static_cast<std::size_t>(use.gameStats.upgradeMode) - 1];
    const bool removes = brush().kind == 0;
    const ui::DialogBox box(kit, removes ? wording.downgrade : wording.upgrade, theme::UIColour3,
                            [](const ui::DialogBox& dismissed) { dismissed.close(); });
    box.endWith(scope);

    const Group panel = box.asGroup();
    if (removes) {
        ui::addText(kit, panel, {0, -10}, kit.translate(wording.downgradeWarning),
                    {.size = 20, .colour = theme::UIColour3, .width = 540});
    } else {
        // Two switches show one flag from opposite sides. Flipping either turns the other over, so
        // exactly one of them is on.
        bool& replaces = use.gameStats.upgradeRoadsMode;
        const auto flip = [&replaces] { replaces = !replaces; };
        addSwitch(
            kit, panel, {-200, -32}, 470, wording.replaceAll, [&replaces] { return replaces; }, flip);
        addSwitch(
            kit, panel, {-200, 12}, 470, wording.fillGaps, [&replaces] { return !replaces; }, flip);
    }
    ui::addButton(kit, panel, {-120, 85}, "NO", [box] { box.close(); });
    // The upgrade is handed to the box's close and not run here; the message goes out only if
    // close returns true.
    ui::addButton(kit, panel, {120, 85}, "YES", [this, box] {
        if (box.close([this] { upgradeAll(); }))
            use.simulation.announcer->addMessage(
                {.text = use.kit.translate("calculating, please wait..."), .duration = 500ms});
    });
}

// The last tap and the marks belong to the map before the sweep, so both are dropped.
void UpgradeTool::upgradeAll() {
    brush().applyToAll(use.gameStats.upgradeRoadsMode);
    lastTap.reset();
    use.world.layers.landHighlightDisplayGroup.clear();
    use.playPlaceSound();
}

} // namespace plotmere
