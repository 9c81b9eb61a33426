/*
 * Lays out two picture lists side by side, the buildings that the city has and those that it
 * lacks, with a total at the foot of each. A drop-down picks one type or all of them, and a choice
 * takes the inventory anew and rebuilds both lists in the same group. One gate, attached to the
 * page's group, links the two parts: the drop-down sets it and the taps on the pictures read it.
 */
#include "city/grid/building_kinds.hpp"
#include "city/grid/city.hpp"
#include "frame/ui/panels.hpp"
#include "frame/ui/texts.hpp"
#include "screens/advisor/inventory.hpp"
#include "screens/advisor/pages.hpp"
#include "screens/common/drop_down.hpp"
#include "screens/common/picture_list.hpp"

namespace plotmere::advisor {
namespace {

/// Closed while the filter's list is open and for a moment after it, so that the tap that ends the touch
/// which closed the list opens no card.
struct CardGate {
    bool isOpen = true;
};

/// The counts, and the fade over the foot of the lists, stand on this height.
double footY(const ui::Kit& kit) {
    return kit.screen.H - 75;
}

// Serves twice: as the size of the bar behind a total and, by half its height, in the space left
// at a list's end.
constexpr Size countSize{300, 35};

void addCountBadge(const Page& page, const Group& cell, const BuildingSpec& row) {
    const BuildingCounts& buildingsPlaced = page.use.city.buildingsPlaced;
    // One copy needs no number, as the list that it stands in says so already. Buildings that the
    // city lacks have a count of 0, so their list gets no badges.
    if (buildingsPlaced.of(row) <= 1)
        return;
    constexpr Point centre{25, -30};
    const bool isTooMany = isBadForRanking(row, buildingsPlaced);
    page.use.kit.getImage(cell, "roundall", centre, Size{22, 22})
        .setFill(isTooMany ? colourOf(Severity::problem) : engine::white);
    ui::addText(page.use.kit, cell, centre, std::to_string(buildingsPlaced.of(row)),
                {.size = 11,
                 .colour = isTooMany ? engine::white : engine::black,
                 .width = 50,
                 .font = theme::systemBoldFont});
}

// The heading comes from the first building, so the shelf must not be empty; takeInventory leaves
// empty ones out. Both handlers copy the page but only refer to the building and the gate, which
// must therefore outlive the cells.
PictureBand bandOf(const Page& page, const Shelf& shelf, const CardGate& cards) {
    PictureBand band{.heading = page.use.kit.translate(nameOf(shelf.front()->type))};
    for (const BuildingSpec* row : shelf)
        band.entries.push_back(
            {.building = row,
             .decorate = [page, row](const Group& cell) { addCountBadge(page, cell, *row); },
             .onTap =
                 [page, row, &cards] {
                     // Read at the moment of the tap, since the gate opens and shuts while the
                     // cell stands.
                     if (cards.isOpen)
                         page.showBuildingCard(*row);
                 }});
    return band;
}

/// One half of the page, about `middle`, but for its count. Gives the number of buildings it lists.
double addColumn(const Page& page, const Group& parent, double left, double middle, std::string_view title,
                 const std::vector<Shelf>& shelves, const CardGate& cards) {
    const ui::Kit& kit = page.use.kit;
    // On a screen 1000 wide the left column runs from 30 to 490 and the right one from 510 to 970.
    // The box ends at H - 55 and the total's upper edge is at H - 75 - 17.5, which makes the end
    // space 37.5.
    const Bounds box{left, 135, left + kit.screen.W / 2 - 40, kit.screen.H - 55};
    page.addTitle(parent, {middle, 115}, title, 250, Align::centre);

    std::vector<PictureBand> bands;
    double total = 0;
    for (const Shelf& shelf : shelves) {
        bands.push_back(bandOf(page, shelf, cards));
        total += static_cast<double>(shelf.size());
    }
    // At its end the list stands clear of the count over its foot.
    addPictureList(kit, page.use.pictures, parent,
                   {.topLeft = {box.xMin, box.yMin},
                    .size = box.size(),
                    .columns = 6,
                    .baseY = 60,
                    .headingSize = 15,
                    .headingWidth = 250,
                    .endSpace = box.yMax - (footY(kit) - countSize.height / 2)},
                   std::move(bands));
    return total;
}

void addCount(const ui::Kit& kit, const Group& parent, double middle, double total) {
    const Point foot{middle, footY(kit)};
    ui::addFadedBar(parent, foot, countSize, Colour::grey(0.1), 0.8);
    ui::addText(kit, parent, foot,
                total > 0 ? kit.commaValue(total) + " " + kit.translate("buildings") : kit.translate("none"),
                {.colour = theme::UIColour5, .width = 250});
}

void showInventory(const Page& page, const Group& lists, std::optional<BuildingType> filter,
                   const CardGate& cards) {
    const ui::Kit& kit = page.use.kit;
    const double width = kit.screen.W;
    // The shelves go when this function returns, but they hold pointers to the catalogue's own
    // rows, which the cells may keep.
    const Inventory inventory = takeInventory(page.use.city, filter);
    // Without this a new choice would be drawn over the lists of the last one.
    lists.clear();
    // The columns hand back their totals instead of drawing them, because the fade has to go in
    // between.
    const double inCity =
        addColumn(page, lists, 30, width / 4, kit.translate("in your city"), inventory.inCity, cards);
    const double notInCity = addColumn(page, lists, width / 2 + 10, 3 * width / 4,
                                       kit.translate("not in your city"), inventory.notInCity, cards);
    // One fade across both lists, under their counts.
    addFadeStrip(lists, {width / 2, footY(kit) + 20}, width - 44);
    addCount(kit, lists, width / 4, inCity);
    addCount(kit, lists, 3 * width / 4, notInCity);
}

} // namespace

void buildBuildingsPage(const Page& page) {
    const ui::Kit& kit = page.use.kit;
    // Made before the lists, as their tap handlers keep a reference to it, and outside the group
    // that is cleared, so that it lasts from one choice to the next.
    CardGate& cards = page.group.attach<CardGate>();
    const Group lists = page.group.addGroup();
    // No filter matches the drop-down's choice 0.
    showInventory(page, lists, std::nullopt, cards);

    // Choice 0 is "all", so choice n stands for listedTypes[n - 1]: choice 1 is residential. The
    // two must keep the same order.
    std::vector<std::string> choices{kit.translate("all")};
    for (const BuildingType type : listedTypes)
        choices.push_back(kit.translate(nameOf(type)));
    // Placed in the page's group and not in the lists' group, which its own choice clears.
    addDropDown(kit, page.group,
                {.centre = {kit.screen.W - 140, 78},
                 .choices = std::move(choices),
                 .fontSize = 15,
                 .labelX = 50,
                 .labelWidth = 200,
                 .onChosen =
                     [page, lists, &cards](std::size_t choice) {
                         showInventory(page, lists,
                                       choice == 0 ? std::nullopt : std::optional(listedTypes[choice - 1]),
                                       cards);
                     },
                 .dismissFade = 100ms,
                 .onBusy = [&cards](bool isBusy) { cards.isOpen = !isBusy; }});
}

} // namespace plotmere::advisor
