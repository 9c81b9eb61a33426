/*
 * Puts buildings into named bands for the breakdowns and for the lists sorted by a tab. Both ways
 * sort first and divide afterwards, which works because `intoBands` keeps the order it is given.
 * For a breakdown the items arrive with their band in `value`; for a sorted list the band is found
 * by comparing the tab's figure with its neutral value.
 */
#include "screens/statistics/figures/building_bands.hpp"

#include "city/grid/tile.hpp"

#include <algorithm>
#include <charconv>

namespace plotmere::stats {
namespace {

using enum SortTab::Offered;

// The order matters beyond the looks: `firstSortTab` counts on the happiness of the surroundings
// coming right after income.
constexpr auto allSortTabs = std::to_array<SortTab>({
    {&RatedBuilding::people, "tabstrippeople", whenAnyHasIt, {"residents"}},
    {&RatedBuilding::jobs, "tabstripjobs", whenAnyHasIt, {"employment"}},
    {&RatedBuilding::income, "tabstripincome", whenAnyHasIt, {"income / hr"}},
    {&RatedBuilding::happinessFactor,
     "tabstriphappinesspercent",
     always,
     {"in an unhappy zone", "in a happy zone"},
     1},
    {&RatedBuilding::pollutionFactor,
     "tabstrippollutionpercent",
     always,
     {"in a pollution zone", "in an ecology zone"}},
    {&RatedBuilding::happiness, "tabstriphappiness", inAdvancedMode, {"unhappy", "happy"}},
    {&RatedBuilding::pollution, "tabstrippollution", inAdvancedMode, {"polluting", "non-polluting"}},
});

/// 12 for "r12".
int numberInId(std::string_view id) {
    // Without a digit the whole id is removed, the parse fails and the result stays 0.
    id.remove_prefix(std::min(id.find_first_of("0123456789"), id.size()));
    int number = 0;
    std::from_chars(id.data(), id.data() + id.size(), number);
    return number;
}

/// Keeps the order of the items within each band.
std::vector<Band> intoBands(std::span<const std::string_view> names, std::span<const ListedBuilding> items) {
    std::vector<Band> bands;
    for (const std::string_view name : names)
        bands.push_back({name, bands.size()});
    // `at` throws if an item's `value` has no band, so callers must keep it below the number of
    // names.
    for (const ListedBuilding& item : items)
        bands.at(item.value).items.push_back(item);
    std::erase_if(bands, [](const Band& band) { return band.items.empty(); });
    return bands;
}

} // namespace

std::vector<Band> breakdownBands(Breakdown mode, std::span<const ListedBuilding> items) {
    std::vector<ListedBuilding> sorted(items.begin(), items.end());
    // A missing `p` sorts as 0, and full ties keep the caller's order.
    std::ranges::stable_sort(sorted, {}, [](const ListedBuilding& item) {
        return std::pair(item.p.value_or(0), item.building->unlock);
    });
    // With a `maxUpgrade` of 3 the bands are levels 0, 1 and 2; a fully upgraded building has no
    // place here.
    if (mode == Breakdown::notUpgraded)
        return intoBands(std::vector<std::string_view>(maxUpgrade, "level <>"), sorted);
    return mode == Breakdown::noCoverage ? intoBands(coverageBands, sorted)
                                         : intoBands(pollutionBands, sorted);
}

std::vector<SortTab> sortTabs(std::span<const RatedBuilding> items, bool advancedMode) {
    std::vector<SortTab> tabs;
    std::ranges::copy_if(allSortTabs, std::back_inserter(tabs), [&](const SortTab& tab) {
        if (tab.offered == whenAnyHasIt)
            return std::ranges::any_of(items, [&](const RatedBuilding& item) { return item.*tab.key > 0; });
        return tab.offered == always || advancedMode;
    });
    return tabs;
}

std::size_t firstSortTab(std::span<const SortTab> tabs) {
    // Income comes first only if no building has people or jobs. Index 1 then exists, because the
    // tab after it is offered in every case.
    return tabs.front().key == &RatedBuilding::income ? 1 : 0;
}

std::vector<Band> sortedBands(std::span<const RatedBuilding> items, const SortTab& tab, bool isAscending) {
    std::vector<ListedBuilding> listed;
    // A zero is dropped unless the tab is always offered. A happiness factor of exactly 1 counts
    // as happy, and 0.9 as unhappy.
    for (const RatedBuilding& item : items)
        if (const double value = item.*tab.key; value != 0 || tab.offered == always)
            listed.push_back(
                {item.building, item.tile, !tab.bands[1].empty() && value >= tab.neutral ? 1u : 0u, value});
    std::ranges::sort(listed, [](const ListedBuilding& a, const ListedBuilding& b) {
        if (a.p != b.p)
            return a.p < b.p;
        return a.building != b.building && numberInId(a.building->name) < numberInId(b.building->name);
    });
    if (!isAscending)
        std::ranges::reverse(listed);

    // Descending order turns both the items and the bands round: -0.5 | 0.2, 0.7 becomes 0.7, 0.2
    // | -0.5.
    std::vector<Band> bands = intoBands(tab.bands, listed);
    if (!isAscending)
        std::ranges::reverse(bands);
    return bands;
}

} // namespace plotmere::stats
