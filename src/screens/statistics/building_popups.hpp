#pragma once

#include "screens/statistics/figures/building_bands.hpp"
#include "screens/statistics/page.hpp"

// The buildings behind a row of a table, shown over the page. A tap on one goes to it in the city.
namespace plotmere::stats {

/// `subject` is the title's translation key, and chooses the colour of the bars.
void showBuildingBreakdown(const Page& page, Breakdown mode, std::string_view subject,
                           std::span<const ListedBuilding> items);
void showBuildingList(const Page& page, BuildingType category, std::vector<RatedBuilding> items);

/// The tap handler of a row with these buildings; none when there are none.
std::function<void()> breakdownOpener(const Page& page, Breakdown mode, std::string_view subject,
                                      std::vector<ListedBuilding> items);

} // namespace plotmere::stats
