#pragma once

#include "screens/advisor/verdicts.hpp"
#include "screens/common/row_list.hpp"
#include "screens/common/show_me_card.hpp"

namespace engine {
class Clock;
}

namespace plotmere {

class DataServer;

namespace advisor {

struct Needs : ShowMeCard {
    DataServer& dataServer;
    const engine::Clock& clock;
    bool gameOnline;
};

/// A page of the advisor. Its group's origin is at the screen's left edge, and this far below the top.
struct Page {
    static constexpr double top = 35;

    /// A list under a title, in the room of the page. Rows are as wide as the list.
    void addList(const Group& parent, RowListOptions options) const;
    /// The strip into which the foot of such lists fades.
    void addListFade(const Group& parent) const;
    double rowWidth() const;
    /// Where a row's dividers, and its texts with them, end.
    double rowEnd() const { return rowWidth() - 40; }
    void addTitle(const Group& parent, Point position, std::string_view text, double width,
                  Align align = Align::left) const;
    /// Along the top of a row of such a list.
    void addDivider(const Group& row) const;
    /// At the place that it has in a row 60 high.
    void addRowPicture(const Group& row, const BuildingSpec& building) const;
    /// SHOW ME leads to a copy in the city, or else to the build menu.
    void showBuildingCard(const BuildingSpec& building, const std::optional<std::string>& cost = {}) const;

    /// Outlives the group.
    const Needs& use;
    Group group;
    /// The whole screen, over which cards open.
    Group screenGroup;
};

Colour colourOf(Severity severity);

void buildAdvisorPage(const Page& page, const Verdicts& verdicts);
void buildHistoryPage(const Page& page);
void buildBuildingsPage(const Page& page);
void buildWarningsPage(const Page& page);

} // namespace advisor

} // namespace plotmere
