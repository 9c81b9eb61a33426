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

void addCountBadge(const Page& page, const Group& cell, const BuildingSpec& row) {
    const BuildingCounts& buildingsPlaced = page.use.city.buildingsPlaced;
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

PictureBand bandOf(const Page& page, const Shelf& shelf, const CardGate& cards) {
    PictureBand band{.heading = page.use.kit.translate(nameOf(shelf.front()->type))};
    for (const BuildingSpec* row : shelf)
        band.entries.push_back(
            {.building = row,
             .decorate = [page, row](const Group& cell) { addCountBadge(page, cell, *row); },
             .onTap =
                 [page, row, &cards] {
                     if (cards.isOpen)
                         page.showBuildingCard(*row);
                 }});
    return band;
}

/// One half of the page.
void addColumn(const Page& page, const Group& parent, double left, std::string_view title,
               const std::vector<Shelf>& shelves, const CardGate& cards) {
    const ui::Kit& kit = page.use.kit;
    const Bounds box{left, 135, left + kit.screen.W / 2 - 40, page.listBox().yMax};
    page.addTitle(parent, {box.centre().x, 115}, title, 250, Align::centre);

    // The count stands over the foot of the list.
    const Point foot{box.centre().x, kit.screen.H - 75};
    const Size footSize{300, 35};

    std::vector<PictureBand> bands;
    double total = 0;
    for (const Shelf& shelf : shelves) {
        bands.push_back(bandOf(page, shelf, cards));
        total += static_cast<double>(shelf.size());
    }
    addPictureList(kit, page.use.pictures, parent,
                   {.topLeft = {box.xMin, box.yMin},
                    .size = box.size(),
                    .columns = 6,
                    .baseY = 60,
                    .headingSize = 15,
                    .endSpace = box.yMax - (foot.y - footSize.height / 2)},
                   std::move(bands));
    addFadeStrip(parent, {box.centre().x, box.yMax}, box.width());
    ui::addFadedBar(parent, foot, footSize, Colour::grey(0.1), 0.8);
    ui::addText(kit, parent, foot,
                total > 0 ? kit.commaValue(total) + " " + kit.translate("buildings") : kit.translate("none"),
                {.colour = theme::UIColour5, .width = 250});
}

void showInventory(const Page& page, const Group& lists, std::optional<BuildingType> filter,
                   const CardGate& cards) {
    const ui::Kit& kit = page.use.kit;
    const Inventory inventory = takeInventory(page.use.city, filter);
    lists.clear();
    addColumn(page, lists, 30, kit.translate("in your city"), inventory.inCity, cards);
    addColumn(page, lists, kit.screen.W / 2 + 10, kit.translate("not in your city"), inventory.notInCity,
              cards);
}

} // namespace

void buildBuildingsPage(const Page& page) {
    const ui::Kit& kit = page.use.kit;
    CardGate& cards = page.group.attach<CardGate>();
    const Group lists = page.group.addGroup();
    showInventory(page, lists, std::nullopt, cards);

    std::vector<std::string> choices{kit.translate("all")};
    for (const BuildingType type : listedTypes)
        choices.push_back(kit.translate(nameOf(type)));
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
