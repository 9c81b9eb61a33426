/*
 * Lets buildings be picked by tapping, then deletes or stores them together. PickingTool keeps the
 * picks and their tints, and its YES button calls the confirm of the tool in use. Both tools close
 * first and then use `picked`, so closing must leave that list as it is. Both end in takeOffMap,
 * which does the costly sweeps once for the whole selection.
 */
#include "scene/editing/tools/removal_tools.hpp"

#include "city/grid/construction.hpp"
#include "city/grid/rebuild.hpp"
#include "city/networks/redraw.hpp"
#include "city/simulation/building_counts.hpp"
#include "frame/ui/dialogs.hpp"
#include "frame/ui/sfx.hpp"
#include "render/world_rendering.hpp"
#include "scene/editing/display/mode_bar.hpp"
#include "scene/editing/upkeep.hpp"
#include "state/data_server.hpp"
#include "state/game_stats.hpp"

namespace plotmere {
namespace {

// Needs base tiles that are on the map, hold a building and occur once, since the building is
// dereferenced. Each is noted before it is removed, while its tile still tells what it was. The
// footprints are rebuilt after the loop and before the stale data, which is derived from them.
void takeOffMap(Workbench& use, const std::vector<TilePos>& buildings) {
    StaleData stale{.transport = true};
    for (TilePos base : buildings) {
        const Tile& tile = use.city.buildings[base];
        stale.note(*tile.building, tile);
        removeBuilding(use.city, base);
        drawBackground(use.city, base);
    }
    rebuildBuildings(use.city);
    countBuildings(use.city);
    rebuild(use, stale);
    saveAndRecalculate(use);
}

} // namespace

void deleteSelectedBuildings(Workbench& use, const std::vector<TilePos>& buildings) {
    std::vector<TilePos> standing;
    for (TilePos base : buildings) {
        // The bounds are tested first, because the next test indexes the map. The buildings stand
        // until the loop is over, so a repeated tile has to be caught by the list: {A, A, B} gives
        // {A, B}, and A is logged and counted once.
        if (!map::contains(base) || !use.city.buildings[base].building ||
            std::ranges::count(standing, base) > 0)
            continue;
        standing.push_back(base);
        use.dataServer.logBuilding("-" + use.city.buildings[base].building->name, 0, 0, 0);
        use.world.effects.animate(base, TileAnimation::destroy);
        ++use.gameStats.totalBuildingsDestroyed;
    }
    use.sfx.play(SoundEffect::remove);
    use.fadeBars(1);
    takeOffMap(use, standing);
}

// The first building is picked at once, so YES works without another tap.
PickingTool::PickingTool(Workbench& use, UiMode mode, Tint tint, bool tintsPictureOnly, TilePos first)
    : Tool(use, mode), tint(tint), tintsPictureOnly(tintsPictureOnly) {
    toggle(first);
}

bool PickingTool::buildingOnTouch(TilePos base, const TouchEvent& event) {
    if (event.phase != TouchPhase::ended)
        return false;
    toggle(base);
    use.camera.resetTouch();
    return true;
}

// erase tells by its count whether the tile was in the list. With A and B picked, a tap on A
// leaves B; another tap on A gives B, A, so the order is that of the latest picks.
void PickingTool::toggle(TilePos base) {
    const bool wasPicked = std::erase(picked, base) > 0;
    if (!wasPicked)
        picked.push_back(base);
    setTint(base, wasPicked ? Tint::clear : tint);
}

void PickingTool::setTint(TilePos base, Tint shown) const {
    const TileGraphics& drawn = use.world.graphics[base];
    if (tintsPictureOnly)
        addTint(drawn.image, shown);
    else
        addTint(drawn.buildingGraphic, shown);
}

// An empty selection is stopped here, because the confirm methods rely on at least one pick:
// deleting reads the front of the list.
void PickingTool::addControls(const Group& group) {
    const auto yes = [this] {
        if (picked.empty())
            use.showRefusal("nothing selected", use.tileAtScreenCentre());
        else
            confirm();
    };
    ModeBar(use.kit, group, mode).addYesNo(yes, [this] { cancel(); });
}

void PickingTool::onClose() {
    const ViewState& view = use.world.view;
    // The tint goes while the buildings are still on the map. With the eye view on, its look is
    // then put back on those tiles, as clearing the tint may have taken it away.
    for (TilePos base : picked) {
        setTint(base, Tint::clear);
        if (view.eyeToolView)
            use.world.eyeTool.showEyeTool(base, true, view.eyeToolView_Show);
    }
}

// Several buildings are always asked about. A single one is asked about only if it is premium or
// costs gold or diamonds, so one plain building goes at once and two of them bring up the
// question.
void DeleteTool::confirm() {
    const BuildingSpec& row = *use.city.buildings[picked.front()].building;
    if (picked.size() > 1)
        ask(use.kit.translate("are you sure you want to permanently delete the <> selected "
                              "buildings?\n\nthis action cannot be undone",
                              static_cast<double>(picked.size())));
    else if (row.isPremium || row.gold > 0 || row.diamonds > 0)
        ask(use.kit.translate(
            "are you sure you want to permanently delete the <>?\n\nthis action cannot be undone",
            use.kit.language.translateIfKnown(row.displayName)));
    else
        remove();
}

// Any answer but yes leaves the tool open with its picks.
void DeleteTool::ask(const std::string& question) {
    const auto onAnswer = [this](ui::Answer answer) {
        if (answer == ui::Answer::yes)
            remove();
    };
    ui::yesNoBox(use.kit, scope, "confirm removal", question, onAnswer, ui::Warning::shown);
}

void DeleteTool::remove() {
    close();
    deleteSelectedBuildings(use, picked);
}

void StoreTool::confirm() {
    Warehouse& warehouse = use.gameStats.warehouse;
    warehouse.beginMove();
    // all_of stops at the first building that does not fit. If the third of three fails, two have
    // been added by then, and endMove is told false so that the move does not stand in part.
    const bool allFit = std::ranges::all_of(picked, [&](TilePos base) {
        const Tile& tile = use.city.buildings[base];
        return warehouse.addBuildingToWarehouse(tile.buildingId(), tile.upgrade);
    });
    warehouse.endMove(allFit);
    if (!allFit) {
        offerWarehouse();
        return;
    }

    close();
    // The names and sizes are read before takeOffMap, which empties the tiles. The names are
    // joined by commas, as in "a,b".
    std::string ids;
    for (TilePos base : picked) {
        const BuildingSpec& row = *use.city.buildings[base].building;
        ids += (ids.empty() ? "" : ",") + row.name;
        use.animateText(use.kit.translate("added to your warehouse"),
                        base.moved(-row.size / 2, -row.size / 2));
    }
    use.dataServer.logEvent("Added to warehouse (" + ids + ")");
    use.playPlaceSound();
    takeOffMap(use, picked);
}

// After a no the tool stays open, so that some buildings can be unpicked and the rest tried again.
void StoreTool::offerWarehouse() {
    ui::yesNoBox(use.kit, scope, "warehouse",
                 "you do not have enough space in your warehouse.\n\nopen your warehouse now?",
                 [this](ui::Answer answer) {
                     if (answer == ui::Answer::no)
                         return;
                     close();
                     use.fadeBars(0, 0ms);
                     use.screens.showWarehouse();
                 });
}

} // namespace plotmere
