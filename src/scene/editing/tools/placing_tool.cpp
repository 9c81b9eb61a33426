/*
 * Puts a building on the map: beginPlacing looks for a site and opens the tool there, and the
 * player's answer ends in confirm, cancel or refuse. In rapid build, confirm opens the tool again
 * for the next copy and hands it the StaleData gathered so far. The sweeps of the map and the save
 * are thus put off until the chain ends, and an exit that ends it has to do them. The price is
 * fixed when the tool opens, so what the bar shows is what pay books.
 */
#include "scene/editing/tools/placing_tool.hpp"

#include "city/grid/construction.hpp"
#include "city/simulation/building_counts.hpp"
#include "city/simulation/simulation.hpp"
#include "city/storage/map_saver.hpp"
#include "frame/ui/dialogs.hpp"
#include "frame/ui/sfx.hpp"
#include "render/world_rendering.hpp"
#include "scene/editing/display/mode_bar.hpp"
#include "scene/editing/rules/purchase.hpp"
#include "state/data_server.hpp"
#include "state/game_stats.hpp"

namespace plotmere {
namespace {

// The stored upgrade is held to 0..maxUpgrade, since it is written to the tile as it stands. A
// building that does not come from the warehouse starts at 0.
int upgradeOf(const PlacementOrder& order) {
    return order.placingWarehouseItem ? std::clamp(order.placingWarehouseItem->upgrade, 0, maxUpgrade) : 0;
}

std::optional<TilePos> findSite(const Workbench& use, const PlacementOrder& order,
                                const Placement& building) {
    // A dragged building starts under the finger, with no search for free ground. Otherwise the
    // tile beside the last copy is tried, or else the middle of the screen, which may lie off the
    // map. Tiles count from 1, so {0, 5} becomes {1, 5} before the search starts from there.
    if (order.dragFrom)
        return use.world.layers.screenXYToGrid(order.dragFrom->position);
    const TilePos wanted = order.beside.value_or(use.tileAtScreenCentre());
    const TilePos near{std::clamp(wanted.x, 1, map::maxTilesX), std::clamp(wanted.y, 1, map::maxTilesY)};
    return canPlace(use.city, building, near) ? near : getFreeTile(use.city, building, near);
}

// Without a chain no copy has been built, so there is nothing to renew or save.
void endChain(Workbench& use, std::optional<StaleData> chain) {
    if (!chain)
        return;
    rebuild(use, *chain);
    saveAndRecalculate(use);
}

} // namespace

void beginPlacing(Workbench& use, const PlacementOrder& order, std::optional<StaleData> chain) {
    use.cancelTool();
    const BuildingSpec* row = use.city.catalogue.getBuilding(order.building);
    if (!row) {
        use.fadeBars(1);
        return;
    }
    // The way that a gate faces is set by its road, not by the gate that it copies.
    const bool mirrored = order.beside && use.city.buildings[*order.beside].mirrorBuilding && !row->onRoad &&
                          !row->canPlaceOnRoadRail;
    const Placement building{*row, mirrored};
    const std::optional<TilePos> site = findSite(use, order, building);
    if (!site) {
        use.fadeBars(1);
        ui::msgbox(use.kit, use.scope, noSpaceTitle(*row),
                   "there is insufficient space to place your building.\n\nyou need to expand your city or "
                   "make room for the building to continue.",
                   {}, {0.8, 0, 0});
        endChain(use, chain);
        return;
    }
    // During a drag the camera stays put, because moving it would pull the ground from under the
    // finger that chose the site.
    if (!order.dragFrom)
        use.camera.centreOn(*site);
    const PlacingTool& tool = use.open<PlacingTool>(order, building, *site, chain);
    if (order.dragFrom)
        tool.follow(order.dragFrom->finger);
}

// The base class is initialised first, so upgradeOf reads `given` before it is moved from. After
// that only `order` may be read, as the price does, and `order` must therefore stay declared ahead
// of `price`.
PlacingTool::PlacingTool(Workbench& use, PlacementOrder given, const Placement& building, TilePos base,
                         std::optional<StaleData> chain)
    : FloatingBuilding(use, UiMode::building, building, base, upgradeOf(given)),
      order(std::move(given)),
      price(order.charge ? priceOfNextCopy(use.city, use.gameStats, building.row) : BuildPrice{}),
      chain(chain) {
    // A preview cannot be confirmed. The buttons that remain shift by half a pitch to make up for
    // the one that is gone.
    if (order.placementIsPreview) {
        yesButton.remove();
        buttons.setX(-buttonPitch / 2);
    }
    if (!order.dragFrom)
        fellStartTree();
}

void PlacingTool::addControls(const Group& group) {
    ModeBar bar(use.kit, group, mode);
    bar.addButton(Icon::locate, [this] { centreOnMoveObject(); });
    if (const auto requirement = siteRequirement(building.row))
        bar.addRequirement(*requirement);
    if (order.charge)
        bar.addCost([text = priceText(use.kit.language, price)] { return text; });
}

void PlacingTool::confirm() {
    GameStats& gameStats = use.gameStats;
    const BuildingSpec& row = building.row;
    // Closing lets go of a felled start tree's hold on the saves; none may take the map before the building
    // stands on it and is paid for.
    const SavesHeld held(use.mapSaver);
    giveBackStartTree(base);
    close();
    placeBuilding(use.city, base, row, building.mirrored, gameStats.gameTime);
    // placeBuilding is not told the upgrade, so it goes onto the tile afterwards, ahead of the
    // count and of the note for the sweeps.
    use.city.buildings[base].upgrade = upgradeOf(order);
    settle();
    countBuildings(use.city);
    trimUtilitySales(gameStats, row, upgradeOf(order));
    use.world.effects.animate(base, TileAnimation::build);
    use.sfx.play(SoundEffect::build);

    // A stored building leaves its slot in the warehouse instead of being paid for. One that is
    // given goes through pay too, at a price of 0.
    if (const auto& stored = order.placingWarehouseItem)
        gameStats.warehouse.removeBuildingFromWarehouse(row.name, stored->slot, stored->index);
    else
        pay();
    if (order.placingNotificationID)
        gameStats.notificationsCollected.push_back(*order.placingNotificationID);
    if (gameStats.firstLoad)
        fadeTo(use.hud.uiBottomButtons(), 0, 0ms);
    use.continueTutorial(1, 500ms);

    // Noted only once the building stands, since the tile's water flag is read as well. Three
    // copies on water set the same flag three times and cost one sweep at the end.
    StaleData stale = chain.value_or(StaleData{});
    stale.note(row, use.city.buildings[base]);
    if (gameStats.rapidBuild && !gameStats.firstLoad && !order.placingWarehouseItem) {
        offerNextCopy(stale);
    } else {
        rebuild(use, stale);
        saveAndRecalculate(use);
    }
    restartTrafficFor(use.city, gameStats, row);
}

void PlacingTool::pay() {
    using PaidIn = BuildPrice::PaidIn;
    const BuildingSpec& row = building.row;
    bookPurchase(use.gameStats, row, price);
    use.dataServer.logBuilding(row.name, price.in(PaidIn::money), price.in(PaidIn::gold),
                               price.in(PaidIn::diamonds));
    if (markBonusBuildingBuilt(use.gameStats, row)) {
        use.dataServer.logEvent("Bonus building " + row.name + " was built");
        if (!use.gameStats.showBonusBuildings)
            use.hud.removeBonusBuildingButton();
    }
    if (const std::string receipt = receiptText(use.kit.language, price, row.xp); !receipt.empty())
        use.animateText(receipt, base);
}

// The price is worked out anew, because it may change with the copy just built. If the money is
// there, the next tool takes over the stale data and nothing is swept yet. If not, the chain ends
// here: the data is renewed at once and the save follows two seconds later.
void PlacingTool::offerNextCopy(StaleData stale) {
    if (canAfford(use.gameStats, priceOfNextCopy(use.city, use.gameStats, building.row))) {
        beginPlacing(use, {.building = order.building, .charge = true, .beside = base}, stale);
        return;
    }
    rebuild(use, stale);
    use.simulation.statistics.reCalculateStats();
    use.scope.after(2000ms, [&mapSaver = use.mapSaver] { mapSaver.saveMap({.upload = true}); });
}

// Only this copy is given up. Those built earlier in the chain still stand and need their sweeps
// and their save.
void PlacingTool::cancel() {
    giveBackStartTree();
    close();
    endChain(use, chain);
}

// In rapid build a refusal ends the tool. Everything is renewed and saved, even if no copy was
// built before, because the argument is never empty.
void PlacingTool::refuse() {
    if (!use.gameStats.rapidBuild)
        return FloatingBuilding::refuse();
    giveBackStartTree();
    close();
    use.continueTutorial(0, 1ms);
    endChain(use, StaleData::everything());
}

} // namespace plotmere
