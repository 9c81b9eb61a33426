/*
 * Shows the stored buildings as a strip of cells at one of two levels: the warehouse's slots, or
 * the copies stacked in one slot. The cells come from `contents`, are kept in `cells` and are
 * drawn by index, and their taps open a stack or a card, lead back, or buy a slot. Taking a
 * building out, or lacking the gold for a slot, closes the screen with a result for its caller.
 * When a new screen replaces one of its kind, `takeOver` must copy the state before `build` draws
 * it. The offset of the slots is kept through `needs`, so that the strip returns to its place.
 */
#include "screens/citywarehouse/city_warehouse.hpp"

#include "city/simulation/achievements.hpp"
#include "frame/ui/buttons.hpp"
#include "frame/ui/texts.hpp"
#include "render/pictures/building_pictures.hpp"
#include "screens/common/buildings/widgets.hpp"
#include "state/data_server.hpp"
#include "state/game_stats.hpp"

namespace plotmere {
namespace {

using namespace cards;
using CellPiece = WarehouseCell::Piece;

constexpr double headerHeight = 66;
constexpr Size filterField{190, 36};

// A building 200 wide at a strip scale of 0.5 takes 110. Empty and locked slots take 100, the way
// back 90.
double widthOf(const WarehouseCell& cell) {
    return cell.building                   ? cell.building->width * stripScale(*cell.building) + 10
           : cell.piece == CellPiece::back ? 90
                                           : 100;
}

// Gives a translation key. A filter without a value stands for all types.
std::string_view filterName(TypeFilter filter) {
    return filter ? nameOf(*filter) : "all";
}

// Shared by the field in the header and the list that drops from it, so that the two stay aligned.
Point filterCentre(const ScreenMetrics& screen) {
    return {screen.W - screen.cornerOffset - filterField.width / 2, Strip::headingHeight + headerHeight / 2};
}

} // namespace

CityWarehouseScreen::CityWarehouseScreen(const Needs& needs, request::CityWarehouse request)
    : OverlayScreen(needs.kit, needs.overlays, ActiveScene::cityWarehouse),
      needs(needs),
      request(std::move(request)),
      contents(needs.gameStats.warehouse, needs.catalogue) {}

void CityWarehouseScreen::build() {
    root = popup.addGroup({kit.screen.originX, 0});
    Strip::addBackdrop(kit, root);
    strip.emplace(kit, root, 2500ms);
    header = root.addGroup();
    Strip::addHeadingBar(kit, root);
    setHeading(kit.translate("your warehouse")).setFill(theme::UIColour1);
    addCloseIcon();
    // Returns before the request is looked at, so a screen made afresh keeps the player's place
    // and does not jump to the requested building again.
    if (isTakenOver)
        return showTakenOver();
    showWarehouseSlots();
    if (request.building.empty())
        return;
    const auto wanted = std::ranges::find_if(cells, [&](const WarehouseCell& cell) {
        return cell.building && cell.building->name == engine::trim(request.building);
    });
    // Overrides the remembered offset that `showWarehouseSlots` has just restored. The wanted
    // cell's centre lands 80 from the strip's start: a centre at 500 gives an offset of -420. A
    // building that is not found leaves the strip at its start.
    strip->scrollTo(
        wanted == cells.end() ? 0 : 80 - strip->centreOf(static_cast<std::size_t>(wanted - cells.begin())));
}

// Draws nothing yet; `build` does that from the values copied here. The filter list and the card
// belong to the previous screen, so what is carried over is whether the list was up and which cell
// the card showed. After any other kind of scene, `isTakenOver` stays as it was and `build` starts
// normally.
void CityWarehouseScreen::takeOver(const Scene& previous) {
    OverlayScreen::takeOver(previous);
    if (const auto* shown = dynamic_cast<const CityWarehouseScreen*>(&previous)) {
        isTakenOver = true;
        filter = shown->filter;
        showsStack = shown->showsStack;
        stackSlot = shown->stackSlot;
        cardShown = shown->cardShown;
        hadFilterList = shown->filterList.isLive();
    }
}

void CityWarehouseScreen::showTakenOver() {
    // A copy, as `showWarehouseCard` assigns `cardShown` while it still reads its argument.
    const std::optional<WarehouseCell> card = cardShown;
    if (showsStack)
        showSlotVariants(stackSlot);
    else
        showWarehouseSlots();
    if (hadFilterList)
        showFilterList();
    if (card)
        showWarehouseCard(*card);
}

void CityWarehouseScreen::exitScene() {
    rememberOffset();
    OverlayScreen::exitScene();
}

// Skipped in a stack, whose offset would bring the player back to the wrong place among the slots.
void CityWarehouseScreen::rememberOffset() const {
    if (!showsStack)
        needs.lastWarehouseX = strip->offset();
}

void CityWarehouseScreen::showWarehouseSlots() {
    // The chosen type may have left the warehouse, for instance when its last building was
    // deleted. The filter then falls back to all types, so that it is never one the list does not
    // offer.
    if (std::ranges::count(contents.filters(), filter) == 0)
        filter.reset();
    showsStack = false;
    showCells(contents.slotCells(filter));
    strip->scrollTo(needs.lastWarehouseX);
    strip->fillView();
}

void CityWarehouseScreen::showSlotVariants(int slot) {
    // Must come before `showsStack` is set, or the offset of the slots would not be saved. When a
    // stack is drawn again, the flag is already set and the saved offset stays untouched.
    rememberOffset();
    showsStack = true;
    stackSlot = slot;
    showCells(contents.stackCells(slot));
    strip->fillView();
}

void CityWarehouseScreen::showCells(std::vector<WarehouseCell> newCells) {
    // Set before the strip is told to show, as the drawing callback looks cells up by index.
    // Widths and cells must match one to one.
    cells = std::move(newCells);
    std::vector<double> widths;
    std::ranges::transform(cells, std::back_inserter(widths), widthOf);
    strip->show(widths, 30, [this](std::size_t index, const Group& group) {
        const WarehouseCell& cell = cells[index];
        cell.building ? drawBuilding(cell, group) : drawPiece(cell.piece, group);
    });
    updateWarehouseHeader();
}

void CityWarehouseScreen::drawBuilding(const WarehouseCell& cell, const Group& group) {
    const double width = widthOf(cell);
    const auto [picture, noteY] =
        strip->addBuilding(group, needs.pictures, *cell.building, width, width - 6, storedYieldIcon);
    // A stack opens its copies instead of a card, and cannot be dragged out, since the player has
    // yet to choose a copy. Its level is not shown either.
    if (cell.count > 1) {
        addBadge(kit, group, {width / 2 - 20, -26}, cell.count);
        const auto open = [this, slot = cell.slot] { strip->swap([this, slot] { showSlotVariants(slot); }); };
        return strip->listen(picture, {.onTap = open});
    }
    if (cell.upgrade > 0)
        addLabel(kit, group, {0, noteY}, kit.translate("level <>", cell.upgrade),
                 {.size = 14, .colour = muted, .align = Align::centre, .room = width - 6});
    // The handlers hold their own copy of the cell, because `cells` is replaced whenever the strip
    // shows something else.
    strip->listen(picture, {.onTap = [this, cell] { showWarehouseCard(cell); },
                            .onDragOut =
                                [this, cell](const TouchEvent& touch) {
                                    // Passes on the id of the touch that is still down, along with
                                    // its position, so that the drag can be tied to the same
                                    // finger.
                                    takeOut(cell, DragOut{touch.position, touch.id});
                                }});
}

void CityWarehouseScreen::drawPiece(CellPiece piece, const Group& group) {
    const Group picture = group.addGroup({0, 12});
    const auto addPlot = [&](Colour colour) {
        picture.addPolygon({{-45, 0}, {0, -20}, {45, 0}, {0, 20}})
            .setFill(colour)
            .setStroke(1.5, colour.lifted(0.25));
    };
    // An empty slot gets no listener, so a tap on it does nothing.
    if (piece == CellPiece::empty) {
        addPlot(Colour::grey(0.5, 0.8));
        strip->addCaption(group, kit.translate("empty"), 94);
    } else if (piece == CellPiece::back) {
        kit.getImage(picture, "goback", {0, -8}, Size{60, 60});
        strip->addCaption(group, kit.translate("back"), 84);
        strip->listen(picture, {.onTap = [this] { strip->swap([this] { showWarehouseSlots(); }); }});
    } else {
        addPlot(Colour::grey(0.16));
        kit.getImage(picture, "padlock", {0, -18}, Size{52, 52});
        strip->addCaption(group, kit.translate("unlock"), 94);
        // Red is a warning and no bar: the tap is still accepted, and `unlockSlot` deals with the
        // shortage.
        addLabel(kit, group, {0, Strip::noteY}, FactSheet(kit.language).plainAmount(slotPrice, "gold"),
                 {.size = 15,
                  .colour = needs.gameStats.getGold() < slotPrice ? red : highlight,
                  .align = Align::centre,
                  .room = 94});
        strip->listen(picture, {.onTap = [this] { unlockSlot(); }});
    }
}

void CityWarehouseScreen::unlockSlot() {
    if (!buySlot(needs.gameStats))
        return overlays.close(result::GetCurrency{Currency::gold});
    // `showWarehouseSlots` scrolls to the saved offset. Saving it first keeps the strip where it
    // was, so that the slide to the last cell starts from there.
    rememberOffset();
    showWarehouseSlots();
    strip->scrollTo(-strip->centreOf(cells.size() - 1), 250ms);
    needs.achievements.recalculateAchievements();
}

void CityWarehouseScreen::updateWarehouseHeader() {
    const Point field = filterCentre(kit.screen);
    // Divides the room from 20 to 20 short of the filter field into three columns, one a fact.
    // With the field's centre at 700, a column is (700 - 95 - 20) / 3 = 195 wide and the first is
    // centred at 117.5. A fourth fact would run into the field.
    const double columnWidth = (field.x - filterField.width / 2 - 20) / 3;
    header.clear();
    ui::addFadedBar(header, {kit.screen.centreX, field.y}, {kit.screen.W + 40, headerHeight},
                    {0.08, 0.11, 0.145}, 0.8);
    for (double x = 20 + columnWidth / 2; const Fact& fact : contents.header(kit.language, filter)) {
        addLabel(kit, header, {x, field.y - 13}, fact.label,
                 {.size = 15, .colour = muted, .align = Align::centre, .room = columnWidth - 10});
        addLabel(kit, header, {x, field.y + 11}, fact.value,
                 {.size = 19, .align = Align::centre, .room = columnWidth - 10});
        x += columnWidth;
    }

    const Group control = header.addGroup(field);
    control.addRoundedRect({}, filterField, 9).setFill(theme::UIColour3).setStroke(1, theme::UIColour2);
    addLabel(kit, control, {14 - filterField.width / 2, 0}, kit.translate(filterName(filter)),
             {.size = 17, .room = filterField.width - 54});
    const Image arrow = kit.getImage(control, "dropdownarrow", {filterField.width / 2 - 20, 0}, Size{28, 28});
    // With a single choice there is nothing to pick, so the field takes no press and its arrow is
    // dimmed.
    if (contents.filters().size() > 1)
        onPressed(control, [this] { showFilterList(); });
    else
        arrow.setAlpha(0.3);
}

void CityWarehouseScreen::showFilterList() {
    const std::vector<TypeFilter> filters = contents.filters();
    const Group list = filterList =
        root.addGroup(filterCentre(kit.screen) + Point{-filterField.width / 2, filterField.height / 2 + 4});
    // Clears the member at once but fades its own handle to the list. `takeOver` therefore sees no
    // live list during the fade, and a new screen does not bring back one that the player has
    // dismissed.
    const auto fadeOut = [this, list](Millis time) {
        filterList = {};
        list.to(time).alpha(0).removeAtEnd();
    };
    onPressed(ui::createScreenLock(kit, list, 0), [fadeOut] { fadeOut(50ms); });
    addCard(list, {0, 0, filterField.width, static_cast<double>(filters.size()) * switchRowHeight + 12});
    for (double y = 6 + switchRowHeight / 2; const TypeFilter choice : filters) {
        const Group row = addSwitchRow(kit, list, {4, y}, filterField.width - 8,
                                       kit.translate(filterName(choice)), choice == filter);
        onPressed(row, [this, fadeOut, choice] {
            fadeOut(100ms);
            // Stores the choice and compares it with the old one in a single step. Picking the
            // current filter again just closes the list.
            if (std::exchange(filter, choice) == choice)
                return;
            // The old offset belongs to another set of cells, so the new one starts at the
            // beginning. This must be set before the swap, whose callback reads it. A stack that
            // was open gives way to the slots.
            needs.lastWarehouseX = 0;
            strip->swap([this] { showWarehouseSlots(); });
        });
        y += switchRowHeight;
    }
    list.from(100ms).alpha(0);
}

void CityWarehouseScreen::showWarehouseCard(const WarehouseCell& cell) {
    constexpr Bounds box = cardBox;
    constexpr Bounds pictureBox{-333, -138, -3, 118};
    const BuildingSpec& row = *cell.building;
    const Group card = openCard = view.addGroup(kit.screen.centre());
    cardShown = cell;
    const auto close = [this] { closeWarehouseCard(); };
    // Held back until `closeWarehouseCard`, which must be the way out for a card that closes while
    // the screen stays.
    strip->setArrowsAllowed(false);
    onPressed(ui::createScreenLock(kit, card, 0.4), close);
    addCard(card, box);
    addMark(kit, card, "close", {box.xMax - 28, box.yMin + 26}, 36);
    const Text title =
        ui::addTextNoWidth(kit, card, {0, box.yMin + 26}, shownName(kit.language, row), 30, theme::UIColour1);
    title.shrinkToFit({(box.width() - 120) / title.xScale(), 44});
    // Small buildings are enlarged by a fixed factor, larger ones fitted to a width of 300, and
    // none grows taller than 300. At size 1 and height 200, the limit of 1.5 replaces 2.5; at size
    // 3, 400 wide and 250 high, the width decides with 0.75.
    const double scale = std::min(row.size == 1   ? 2.5
                                  : row.size == 2 ? 1.5
                                                  : 300 / row.width,
                                  300 / row.height);
    // The picture may be taller than its part of the card, but not leave the card.
    addPortraitAt(needs.pictures, card.addGroup().setClip(box),
                  pictureBox.centre() + Point{0, row.height * scale / 2}, row, scale, {});
    addFacts(kit, card, {16, pictureBox.yMin, box.xMax - 18, pictureBox.yMax},
             storedFacts(kit.language, row, cell.upgrade));

    // The side also sets the style: a button right of the middle is drawn as a purchase, so BUILD
    // at 100 is one and DELETE at -100 is not.
    const auto addAction = [&](double x, std::string_view key, std::function<void()> act) {
        ui::newButton(kit, {.group = card,
                            .position = {x, box.yMax - 36},
                            .dimensions = {170, 40},
                            .text = kit.translate(key),
                            .font = kit.textFont(),
                            .size = 13,
                            .isPurchase = x > 0,
                            .onRelease = std::move(act)});
    };
    addAction(100, "BUILD", [this, cell] { takeOut(cell, std::nullopt); });
    addAction(-100, "DELETE", [this, cell] {
        // The question stays up when the screen is made afresh for a new window shape, and is answered on
        // the screen shown.
        confirmRemoval(kit, popupScope(), *cell.building,
                       onLatest<CityWarehouseScreen>([cell](CityWarehouseScreen& shown) {
                           shown.deleteCopy(cell);
                           shown.closeWarehouseCard();
                       }));
    });
    card.from(50ms).alpha(0);
}

void CityWarehouseScreen::closeWarehouseCard() {
    // A second press during the fade, or a removal confirmed with no card up, ends here. Resetting
    // `cardShown` before the fade also keeps a new screen from reopening a card that is on its way
    // out.
    if (!cardShown)
        return;
    cardShown.reset();
    strip->setArrowsAllowed(true);
    // Nothing on the card may act while it fades.
    addHitArea(openCard, cardBox).swallowTouches();
    openCard.to(50ms).alpha(0).removeAtEnd();
}

// Both the drag and the BUILD button end here. Nothing is removed from the warehouse at this
// point: the result carries the name, level, index and slot that identify the copy. Without a
// drag, no touch is handed on.
void CityWarehouseScreen::takeOut(const WarehouseCell& cell, std::optional<DragOut> drag) {
    overlays.close(result::AddFromWarehouse{cell.building->name, cell.upgrade, cell.index, cell.slot, drag},
                   Overlays::Removal::later);
}

void CityWarehouseScreen::deleteCopy(const WarehouseCell& cell) {
    needs.dataServer.logBuilding("-" + cell.building->name, 0, 0, 0);
    needs.gameStats.warehouse.removeBuildingFromWarehouse(cell.building->name, cell.slot, cell.index);
    // Comes before the slots are shown again, as they scroll to the saved offset. Within a stack
    // it does nothing, and the offset from when the stack was opened still holds.
    rememberOffset();
    if (!showsStack)
        showWarehouseSlots();
    else if (contents.holds(cell.slot, *cell.building))
        showSlotVariants(cell.slot);
    else
        strip->swap([this] { showWarehouseSlots(); });
}

} // namespace plotmere
