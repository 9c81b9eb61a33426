#pragma once

#include "screens/statistics/figures/building_bands.hpp"
#include "screens/statistics/page.hpp"

// The buildings behind a row of a table, shown over the page. A tap on one goes to it in the city.
namespace plotmere::stats {

/// `subject` is the title's translation key, and chooses the colour of the bars.
void showBuildingBreakdown(const Page& page, Breakdown mode, std::string_view subject,
                           std::span<const ListedBuilding> items);

/// How a list of buildings is sorted: by one of its tabs, one way or the other.
struct ListOrder {
    std::size_t tab;
    bool isAscending = true;
};

/// It opens sorted by the first tab, unless `order` says otherwise.
void showBuildingList(const Page& page, BuildingType category, std::vector<RatedBuilding> items,
                      std::optional<ListOrder> order = {});

/// The tap handler of a row with these buildings; none when there are none.
std::function<void()> breakdownOpener(const Page& page, Breakdown mode, std::string_view subject,
                                      std::vector<ListedBuilding> items);

} // namespace plotmere::stats
