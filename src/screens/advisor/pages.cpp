/*
 * Gives the advisor's pages a common geometry and look: where lists stand, how wide their rows are
 * and which colour goes with a severity. The measures derive from the screen's size and one corner
 * point, so lists, fades and dividers move together when either changes.
 */
#include "screens/advisor/pages.hpp"

#include "city/grid/city.hpp"
#include "render/pictures/building_pictures.hpp"
#include "screens/common/buildings/widgets.hpp"
#include "screens/common/picture_list.hpp"
#include "screens/common/title_text.hpp"
#include "screens/common/value_text.hpp"

namespace plotmere::advisor {

Colour colourOf(Severity severity) {
    // The severity's value is the index, so the colours must follow the order of the enumerators,
    // and a new enumerator needs a colour here.
    constexpr std::array colours{theme::UIColour1, warningOrange, warningRed};
    return colours[static_cast<std::size_t>(severity)];
}

namespace {

constexpr Point listTopLeft{20, 110};

double listBottom(const ScreenMetrics& screen) {
    return screen.H - 50;
}

} // namespace

void Page::addList(const Group& parent, RowListOptions options) const {
    // Replaces whatever box the caller has set; callers choose only the rows.
    options.box = {listTopLeft.x, listTopLeft.y, listTopLeft.x + rowWidth(), listBottom(use.kit.screen)};
    addRowList(parent, options);
}

void Page::addListFade(const Group& parent) const {
    const ScreenMetrics& screen = use.kit.screen;
    // Centred and 44 narrower than the screen, which leaves 22 free on either side.
    addFadeStrip(parent, {screen.W / 2, listBottom(screen)}, screen.W - 44);
}

double Page::rowWidth() const {
    // The list reaches the screen's right edge: on a screen 1000 wide rows are 980 wide, and
    // rowEnd gives 940.
    return use.kit.screen.W - listTopLeft.x;
}

void Page::addTitle(const Group& parent, Point position, std::string_view text, double width,
                    Align align) const {
    // Qualified, because the member of the same name hides the free function.
    plotmere::addTitle(use.kit, parent, position, text, {28, theme::UIColour2, width, align});
}

void Page::addDivider(const Group& row) const {
    row.addLine({{20, 0.5}, {rowEnd(), 0.5}}).setAlpha(0.25);
}

void Page::addRowPicture(const Group& row, const BuildingSpec& building) const {
    cards::addPortrait(use.pictures, row, Bounds::around({200, 30}, {55, 55}), building, 1,
                       {.noEmitter = true});
}

void Page::showBuildingCard(const BuildingSpec& building, const std::optional<std::string>& cost) const {
    using enum ShowMeCard::Target;
    use.showBuildingCard(screenGroup, building,
                         use.city.buildingsPlaced.of(building) > 0 ? nearestCopy : buildMenu, cost);
}

} // namespace plotmere::advisor
