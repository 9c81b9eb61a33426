/*
 * Shows one placed building as a card over the city, with its picture and a copy browser on the
 * left, fact pages on the right and buttons below. `build` sets up the frame once; `drawPages`
 * refills it from a fresh `BuildingReport`, also after a move to another copy or an upgrade that
 * leaves room for more. `shown` is the tile being read, while `row` stays fixed, so browsing
 * relies on the copies sharing one building. Upgrades are carried out while the screen is up, and
 * `upgradedTiles` gathers them for the result or for saving on the way out.
 */
#include "screens/buildinginfo/building_info.hpp"

#include "city/grid/building_search.hpp"
#include "city/simulation/statistics.hpp"
#include "city/storage/map_saver.hpp"
#include "frame/ui/buttons.hpp"
#include "render/pictures/emitters.hpp"
#include "render/world_rendering.hpp"
#include "scene/camera/camera.hpp"
#include "scene/play/screen_capture.hpp"
#include "screens/buildinginfo/info_pages.hpp"
#include "screens/buildinginfo/upgrade_popup.hpp"
#include "screens/common/buildings/titles.hpp"
#include "screens/common/buildings/widgets.hpp"
#include "state/game_stats.hpp"

namespace plotmere {
namespace {

using namespace cards;

// These boxes are relative to the panel's centre, with y growing downwards. The card is 850 by
// 450.
constexpr Bounds box{-425, -225, 425, 225};
constexpr Bounds wholePictureBox{-413, -170, -56, 145};
// Lies over the foot of `wholePictureBox`, so the picture has to end at 103 instead of 145 when
// the strip or the warehouse link is there.
constexpr Bounds copiesBox{-407, 103, -128, 139};
constexpr Point pagesCorner{-48, -170};
constexpr Bounds messageBox{-44, 97, 413, 145};
constexpr double buttonsY = 185;
constexpr double buttonPitch = 200;

/// In the order of `InfoButton`.
constexpr auto captions = std::to_array<std::string_view>(
    {"GET GOLD", "GET DIAMONDS", "TRADING", "DELETE", "PLAY", "FIX IT", "UPGRADE", "UPGRADE ALL", "CLOSE"});

} // namespace

// `row` is looked up through `shown`, so `shown` has to be declared, and thereby initialised,
// before it.
BuildingInfoScreen::BuildingInfoScreen(const Needs& needs, const request::BuildingInfo& request)
    : OverlayScreen(needs.kit, needs.overlays, ActiveScene::buildingInfo),
      needs(needs),
      shown(request.tile),
      row(needs.city.buildings[shown].building) {
    if (request.mode == request::BuildingInfo::Mode::upgrade)
        offerToOpen = Offer{InfoButton::upgrade};
}

// Has to run before `build`, which uses up `firstPage` and `offerToOpen`. A previous scene of
// another kind hands over only what the base class takes.
void BuildingInfoScreen::takeOver(const Scene& previous) {
    OverlayScreen::takeOver(previous);
    const auto* screen = dynamic_cast<const BuildingInfoScreen*>(&previous);
    if (!screen)
        return;
    shown = screen->shown;
    upgradedTiles = screen->upgradedTiles;
    if (screen->pages)
        firstPage = screen->pages->shownPage();
    // The constructor may have set an offer from the request, which the previous screen has
    // already dealt with. Without the reset, a pop-over that the player had closed would come up
    // again in the new window shape.
    offerToOpen.reset();
    if (const std::optional<std::size_t> tab = shownTab(screen->upgradePopup))
        offerToOpen = Offer{screen->offered, *tab};
}

void BuildingInfoScreen::build() {
    ui::createScreenLock(kit, view, 0);
    // Nothing below can be drawn without a row. Closing waits for a timer, so that it does not
    // happen while the screen is still being built.
    if (!row) {
        scope.after(1ms, [this] { onClose(); });
        return;
    }
    panel = view.addGroup(kit.screen.centre());
    addCard(panel, box);
    // The picture may be taller than its half of the panel, but not leave the panel.
    const Group pictureFrame = panel.addGroup().setClip(box);
    effectLayer = pictureFrame.addGroup();
    pictureLayer = pictureFrame.addGroup();
    // Comes before `drawPages`, because `drawPicture` checks `warehouseLink` to decide how much
    // height the picture has.
    addCopiesStrip();
    pageLayer = panel.addGroup();
    needs.titles.addTitleRow(panel, box, *row, popupScope()).onTouchEnded([this] { onClose(); });
    drawPages();
    panel.from(100ms).alpha(0);
}

// Adds the warehouse link if copies are in store, and the browser if more than one is placed.
// Either may be missing. It runs once for each screen, so the link and its count stay as they are
// while the player browses.
void BuildingInfoScreen::addCopiesStrip() {
    const double y = copiesBox.centre().y;
    const Colour backing = Colour::grey(0.08, 0.72);
    const int stored = needs.gameStats.warehouse.getCountOfBuilding(row->name);
    if (stored > 0) {
        warehouseLink =
            addWarehouseLink(kit, panel, {wholePictureBox.xMax - 37, y}, stored).onTouchEnded([this] {
                leave(result::NoUI{}, request::CityWarehouse{row->name});
            });
        addWell(warehouseLink, Bounds::around({}, {62, copiesBox.height()})).setFill(backing).toBack();
    }
    if (needs.city.buildingsPlaced.of(*row) <= 1)
        return;
    // Beside the warehouse link the strip keeps its place at the left: it ends at -128 and the
    // link's backing begins at -124. Alone, it moves right by -234.5 + 267.5 = 33, which centres
    // it under the picture.
    const Group strip =
        panel.addGroup({stored > 0 ? 0 : wholePictureBox.centre().x - copiesBox.centre().x, 0});
    addWell(strip, copiesBox).setFill(backing);
    addCopiesCount(kit, strip, copiesBox.centre(), *row, needs.city.buildingsPlaced,
                   {.align = Align::centre, .room = copiesBox.width() - 84});
    addMark(kit, strip, "previous", {copiesBox.xMin + 22, y}).onTouchEnded([this] {
        showCopy(getPreviousBuilding(needs.city, shown, *row));
    });
    addMark(kit, strip, "next", {copiesBox.xMax - 22, y}).onTouchEnded([this] {
        showCopy(getNextBuilding(needs.city, shown, *row));
    });
}

// Without a copy to go to, the present one is shown again. The old capture goes before the camera
// moves, and the new one is taken a millisecond later, when the camera is at the new place. The
// pages are redrawn in the same step.
void BuildingInfoScreen::showCopy(std::optional<TilePos> copy) {
    shown = copy.value_or(shown);
    needs.capture.removeScreenCapture();
    needs.camera.centreOn(shown);
    scope.after(1ms, [this] {
        needs.capture.setScreenCapture();
        drawPages();
    });
}

// Rebuilds everything that depends on the shown copy. The report is made anew on each call, so the
// figures are those after an upgrade.
void BuildingInfoScreen::drawPages() {
    const BuildingReport report(needs.city, needs.gameStats, kit.language, shown);
    const BuildingWarnings warnings = report.warnings();
    drawPicture(warnings);

    // Clears away the earlier pages along with the message and buttons, so `pages` must be pointed
    // at the new ones before anything reads it again.
    pageLayer.clear();
    warehouseLink.setVisible(true);
    const Group pageGroup = pageLayer.addGroup(pagesCorner);
    // The exchange lets a page taken over from an earlier screen count once; later redraws start
    // at page 1. The warehouse link shows on page 1 only, once pages are turned. The page chevrons
    // are left out when there is a message.
    pages = &pageGroup.attach<InfoPages>(
        kit, pageGroup, report,
        InfoPages::Options{.advancedMode = needs.gameStats.advancedMode,
                           .hasChevrons = warnings.message.empty(),
                           .onTurn = [this](int page) { warehouseLink.setVisible(page == 1); },
                           .firstPage = std::exchange(firstPage, 1)});
    if (!warnings.message.empty()) {
        addWell(pageLayer, messageBox).setFill(Gradient{{0.62, 0.13, 0.13}, {0.45, 0.08, 0.09}});
        addParagraph(kit, pageLayer,
                     Bounds::around(messageBox.centre(), {messageBox.width() - 20, messageBox.height() - 4}),
                     warnings.message, 18);
    }
    addButtons(report);
}

void BuildingInfoScreen::drawPicture(const BuildingWarnings& warnings) {
    Bounds pictureBox = wholePictureBox;
    // The same conditions as in `addCopiesStrip`, with its link standing for stored copies; the
    // two must agree, or the picture box runs into the strip.
    if (needs.city.buildingsPlaced.of(*row) > 1 || warehouseLink)
        pictureBox.yMax = copiesBox.yMin;
    pictureLayer.clear();
    if (warnings.illustration.empty()) {
        const double scale = row->size == 1 ? 2.5 : row->size == 2 ? 2 : 320 / row->width;
        // Centres the picture on the panel's middle line. With size 1 and height 100 it is 250
        // tall and its foot is at 125. With height 200 the scale drops from 2.5 to 360 / 200 = 1.8
        // and the foot stops at 180, so it spans -180 to 180 and stays inside the card.
        const Point foot{pictureBox.centre().x, std::min(row->height * scale / 2, 180.0)};
        const Group portrait =
            addPortraitAt(needs.world.pictures, pictureLayer, foot, *row, std::min(scale, 360 / row->height),
                          {.mirror = needs.city.buildings[shown].mirrorBuilding,
                           .imageKey = needs.world.graphics[shown].textureReference,
                           .tile = shown});
        // The upgrade glow is placed relative to this layer, so the layer has to follow whatever
        // picture is drawn.
        effectLayer.setPosition(portrait.position());
    } else {
        pictureLayer.addImage(warnings.illustration)
            .setPosition(pictureBox.centre())
            .setYScale(needs.gameStats.yScaleOffset);
        effectLayer.setPosition(pictureBox.centre());
    }
    if (isGreenEnergy(*row))
        addGreenEnergyMark(kit, pictureLayer, pictureBox);
    // Stacks the warning icons down the left edge. Each is scaled to a height of 46 and the step
    // is 50, which leaves a gap of 4.
    for (Point next{pictureBox.xMin + 30, pictureBox.yMin + 32};
         const std::string_view icon : warnings.icons) {
        const Image image = kit.getImage(pictureLayer, icon, next);
        image.setScale(46 / image.height());
        next.y += 50;
    }
}

void BuildingInfoScreen::addButtons(const BuildingReport& report) {
    const std::vector<InfoButton> buttons = report.buttons(needs.world.view.eyeToolView);
    // Centres the row: three buttons stand at -200, 0 and 200, a single one at 0.
    // `BuildingReport::buttons` returns at least one, so the subtraction does not wrap around.
    Point position{-buttonPitch * static_cast<double>(buttons.size() - 1) / 2, buttonsY};
    for (const InfoButton button : buttons) {
        ui::newButton(kit, {.group = pageLayer,
                            .position = position,
                            .text = kit.translate(captions[static_cast<std::size_t>(button)]),
                            .font = kit.textFont(),
                            .size = 14,
                            .isPurchase = button == InfoButton::upgrade || button == InfoButton::upgradeAll,
                            .onRelease = [this, button, position] { press(button, position); }});
        // The tab is copied into the callback because `offerToOpen` is emptied below, before the
        // timer fires.
        if (offerToOpen && button == offerToOpen->button)
            scope.after(1ms, [this, button, position, tab = offerToOpen->tab] {
                offerUpgrade(button, position, tab);
            });
        position.x += buttonPitch;
    }
    // Emptied even if no button matched, so that a later redraw does not open the pop-over
    // unasked.
    offerToOpen.reset();
}

void BuildingInfoScreen::press(InfoButton button, Point position) {
    switch (button) {
    case InfoButton::getGold: return leave(result::None{}, request::CityExchange{Currency::gold});
    case InfoButton::getDiamonds: return leave(result::None{}, request::CityExchange{Currency::diamonds});
    case InfoButton::trading:
        return leave(result::None{}, request::CityStats{request::CityStats::Page::trading});
    // The question may still be up when the screen is made afresh, so the answer acts on the
    // screen it is handed and that screen's `shown`, not on a captured `this`.
    case InfoButton::remove:
        return confirmRemoval(kit, popupScope(), *row,
                              onLatest<BuildingInfoScreen>(
                                  [](BuildingInfoScreen& now) { now.leave(result::Delete{now.shown}); }));
    case InfoButton::play: return leave(result::PlayMiniGame{row->name});
    // The button is offered only when the warnings name a fixit, so the fallback counts only if
    // they have changed since it was drawn.
    case InfoButton::fixIt:
        return leave(result::FixIt{BuildingReport(needs.city, needs.gameStats, kit.language, shown)
                                       .warnings()
                                       .fixit.value_or(Fixit::transport)});
    case InfoButton::upgrade:
    case InfoButton::upgradeAll: return offerUpgrade(button, position);
    case InfoButton::close: return onClose();
    }
}

// Prices both steps, one level and the maximum, as the pop-over opens, for the shown copy or for
// all copies.
void BuildingInfoScreen::offerUpgrade(InfoButton button, Point position, std::size_t tab) {
    const UpgradeScope copies =
        button == InfoButton::upgrade ? UpgradeScope::thisCopy : UpgradeScope::allCopies;
    const auto quote = [&](UpgradeStep step) {
        return quoteUpgrade(needs.city, needs.gameStats, kit.language, shown, copies, step);
    };
    // Kept so that `takeOver` can reopen the pop-over at the same button.
    offered = button;
    upgradePopup =
        showUpgradePopup(kit, panel, position - Point{0, 22},
                         {.quotes = {quote(UpgradeStep::oneLevel), quote(UpgradeStep::maximum)},
                          .money = needs.gameStats.getMoney(),
                          .heading = copies == UpgradeScope::thisCopy
                                         ? ""
                                         : kit.translate("you have <> of these",
                                                         kit.commaValue(needs.city.buildingsPlaced.of(*row))),
                          .onChosen = [this](const UpgradeQuote& chosen) { upgrade(chosen); },
                          .tab = tab});
}

void BuildingInfoScreen::upgrade(const UpgradeQuote& quote) {
    // Nothing has been changed at this point. Earlier upgrades from the same visit are still saved
    // by `leave`.
    if (quote.cost > needs.gameStats.getMoney())
        return leave(result::GetCurrency{Currency::money});

    carryOutUpgrade(needs.city, needs.gameStats, quote);
    const ViewState& looks = needs.world.view;
    for (const TilePos tile : quote.tiles) {
        if (looks.eyeToolView)
            needs.world.eyeTool.showEyeTool(tile, true, looks.eyeToolView_Show);
        // A tile raised twice is listed once.
        if (std::ranges::count(upgradedTiles, tile) == 0)
            upgradedTiles.push_back(tile);
    }
    // Set after each purchase and with the whole list, so the result covers every upgrade so far.
    // `leave` closes with another result and therefore does the saving itself.
    overlays.setResult(result::Upgrade{upgradedTiles});

    // The shown copy decides: while it can still rise, the screen stays up with new figures. At
    // the top level the screen closes, and a floating text over the building reports the cost and
    // the experience instead.
    if (needs.city.buildings[shown].upgrade < maxUpgrade) {
        drawPages();
        return playUpgradeEffect();
    }
    const std::string charge = quote.cost > 0 ? "-" + kit.commaValue(quote.cost) + ", " : "";
    needs.world.floatingTexts.animateText(
        shown, charge + FactSheet(kit.language).number(quote.xp) + kit.translate("xp"), 200ms);
    onClose();
}

void BuildingInfoScreen::playUpgradeEffect() const {
    const Emitter glow = addEffect(effectLayer, "upgradebuilding", {0, -25});
    // Sizes 1 and 2 use scale 1, size 3 uses 2 and size 4 uses 3.
    glow.setScale(std::max(row->size - 1, 1)).setAlpha(0).to(2000ms).alpha(1);
    killEmitter(glow, 10s);
}

void BuildingInfoScreen::leave(OverlayResult result, std::optional<OverlayRequest> next) {
    // The city scene does this only for the result "upgrade", and what has been paid for must be kept.
    if (!upgradedTiles.empty()) {
        needs.statistics.reCalculateStats();
        needs.mapSaver.saveMap({.upload = true});
    }
    if (next)
        overlays.handOver(std::move(*next), std::move(result));
    else
        overlays.close(std::move(result));
}

} // namespace plotmere
