#pragma once

#include "frame/core/building_spec.hpp"
#include "frame/core/map_constants.hpp"

#include <array>
#include <span>
#include <vector>

// How the pop-up lists group and order the buildings behind a row of a table.
namespace plotmere::stats {

struct ListedBuilding {
    const BuildingSpec* building = nullptr;
    TilePos tile;
    /// Its band, from 0: an upgrade level, or a place in the list of band names.
    std::size_t value = 0;
    /// The signed fraction that its bar shows.
    std::optional<double> p;
};

struct Band {
    /// A translation key; its placeholder, if it has one, takes `number`.
    std::string_view name;
    std::size_t number = 0;
    std::vector<ListedBuilding> items;
};

enum class Breakdown { notUpgraded, noCoverage, pollution };

inline constexpr auto coverageBands = std::to_array<std::string_view>(
    {"no coverage", "low coverage", "medium coverage", "high coverage", "max coverage"});
inline constexpr auto pollutionBands = std::to_array<std::string_view>({"polluting", "ecology"});

/// The bands that have buildings; within each the lowest `p` comes first, and then the earliest unlocked.
std::vector<Band> breakdownBands(Breakdown mode, std::span<const ListedBuilding> items);

/// A working building among the others of its category.
struct RatedBuilding {
    const BuildingSpec* building = nullptr;
    TilePos tile;
    /// Shares of the category's largest, the last two from -1 to 1 with positive being good.
    double people = 0, jobs = 0, income = 0, happiness = 0, pollution = 0;
    /// Of its surroundings: around 1, and from -1 to 1.
    double happinessFactor = 1, pollutionFactor = 0;
};

/// One way to sort a category.
struct SortTab {
    enum class Offered { whenAnyHasIt, always, inAdvancedMode };

    double RatedBuilding::*key;
    std::string_view icon;
    Offered offered;
    /// The first band holds the values below `neutral`; with only one name there is only one band.
    std::array<std::string_view, 2> bands;
    double neutral = 0;
};

/// From left to right; never none.
std::vector<SortTab> sortTabs(std::span<const RatedBuilding> items, bool advancedMode);
/// People, or else jobs, or else the happiness of the surroundings.
std::size_t firstSortTab(std::span<const SortTab> tabs);
/// Each building's `p` is its value under the tab's key.
std::vector<Band> sortedBands(std::span<const RatedBuilding> items, const SortTab& tab, bool isAscending);

} // namespace plotmere::stats
