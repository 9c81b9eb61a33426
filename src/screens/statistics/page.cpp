/*
 * Holds the longer helpers of Page, which fit tables and headings to the page and turn figures
 * into cell texts.
 */
#include "screens/statistics/page.hpp"

#include "screens/common/title_text.hpp"

namespace plotmere::stats {

TableLayout Page::fullTable(double headerHeight, double rowHeight) const {
    // Leaves 2 free on either side. The row height is stretched to the window, the header's is
    // taken as given.
    return {.topLeft = {2, 0},
            .width = size.width - 4,
            .headerHeight = headerHeight,
            .rowHeight = down(rowHeight)};
}

void Page::addHeading(Point position, std::string_view key, double width, Align align) const {
    addTitle(use.kit, group, position, use.kit.translate(key), {30, theme::UIColour5, width, align});
}

ValueText Page::number(double value, Colour colour) const {
    return {use.kit.commaValue(value), colour};
}

ValueText Page::money(double value, Colour colour) const {
    return {"$" + use.kit.commaValue(value), colour};
}

ValueText Page::balance(double value, Plus plus) const {
    return signedValue(use.kit.language, value, plus);
}

std::string Page::numberOrNone(double value, Digits digits) const {
    // Anything below 1 counts as none, so 0.4 and negative values do too.
    return value < 1 ? use.kit.translate("none") : use.kit.commaValue(value, digits);
}

} // namespace plotmere::stats
