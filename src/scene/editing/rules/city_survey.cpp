#include "scene/editing/rules/city_survey.hpp"

#include "city/grid/building_kinds.hpp"
#include "city/grid/income.hpp"
#include "city/simulation/building_figures.hpp"
#include "city/simulation/game_tables.hpp"
#include "frame/core/numbers.hpp"

namespace plotmere {
namespace {

using enum GridTab;

/// Over a footprint the first are averaged, and the second are those of its base tile.
constexpr std::array averagedTabs{ecology, happiness, landValue, police, fire, health, education};
constexpr std::array copiedTabs{money, residents, employment, upgrades, power, water, trash};

/// One palace must not make the rest of the city look pale.
constexpr auto caps = std::to_array<std::pair<GridTab, double>>({
    {landValue, 1'000'000'000},
    {happiness, 50'000},
    {residents, 50'000},
    {employment, 50'000},
    {money, 500'000},
});

double incomeOf(const BuildingSpec& row) {
    constexpr double diamondYieldValue = 250'000;
    return row.yieldDiamonds > 0 ? row.yieldDiamonds * diamondYieldValue
           : row.yieldGold > 0   ? row.yieldGold * goldValue
                                 : std::max(row.yield, 0.0);
}

bool isInhabited(const Tile& tile) {
    return std::max(tile.rt_jobs, tile.rt_residential) > 0;
}

bool isService(GridTab tab) {
    return isOneOf(tab, {police, fire, health, education});
}

/// The building would be marked if it lacked the service.
bool needsService(const Tile& tile, GridTab service) {
    using Type = BuildingType;
    if (!tile.building || isScenery(*tile.building) || !tile.canYield || tile.building->onWater)
        return false;
    const Type type = tile.building->type;
    if (service == education)
        return isOneOf(type, {Type::residential, Type::arcology});
    return isInhabited(tile) &&
           isOneOf(type, {Type::residential, Type::commercial, Type::industrial, Type::community,
                          Type::utilities, Type::transport, Type::arcology});
}

} // namespace

std::string_view captionOf(GridTab tab) {
    constexpr std::array<std::string_view, gridTabCount> captions{
        "ecology", "happiness", "value",      "police",   "fire",  "health", "education",
        "income",  "residents", "employment", "upgrades", "power", "water",  "trash"};
    return captions[static_cast<std::size_t>(tab)];
}

bool showsPercentage(GridTab tab) {
    return isService(tab) || tab == upgrades;
}

CitySurvey::CitySurvey(const City& city, const PollutionKernels& kernels) : city(city) {
    for (TilePos at : wholeMap) {
        const Tile& tile = city.buildings[at];
        const TileStats& stats = city.tileStats[at];
        Figures& figures = gridViewTiles[at];
        figures[ecology] = mclamp(stats.pollution, -10'000, 500);
        figures[police] = mclamp(stats.police, 0, 1);
        figures[fire] = mclamp(stats.fire, 0, 1);
        figures[health] = mclamp(stats.health, 0, 1);
        figures[education] = mclamp(stats.education, 0, 1);
        figures[upgrades] = tile.upgrade;
        figures[power] = tile.rt_power;
        figures[water] = tile.rt_water;
        figures[trash] = tile.rt_trash;
        spread(at, kernels);
    }
    for (TilePos at : wholeMap)
        if (const int size = city.buildings[at].size(); size > 1)
            averageFootprint(at, size);
    findExtremes();
}

void CitySurvey::spread(TilePos base, const PollutionKernels& kernels) {
    const Tile& tile = city.buildings[base];
    const Kernel* kernel = kernels.forSize(tile.size());
    if (kernel && tile.building) {
        spreadGridValue(base, tile.rt_happiness, *kernel, happiness);
        spreadGridValue(base, tile.rt_residential, *kernel, residents);
        spreadGridValue(base, tile.rt_jobs, *kernel, employment);
        spreadGridValue(base, tile.rt_price, *kernel, landValue);
        spreadGridValue(base, incomeOf(*tile.building), *kernel, money);
    } else if (kernel && tile.isWater) {
        spreadGridValue(base, 20'000, *kernel, landValue);
        spreadGridValue(base, 40, *kernel, happiness);
    }
}

void CitySurvey::spreadGridValue(TilePos base, double amount, const Kernel& kernel, GridTab tab) {
    if (amount != 0)
        kernel.forEachTile(base,
                           [&](TilePos at, double weight) { gridViewTiles[at][tab] += amount * weight; });
}

void CitySurvey::averageFootprint(TilePos base, int size) {
    const TileArea area = footprint(base, size).clipped();
    Figures even;
    for (GridTab tab : averagedTabs) {
        for (TilePos at : area)
            even[tab] += gridViewTiles[at][tab];
        even[tab] /= size * size;
    }
    for (GridTab tab : copiedTabs)
        even[tab] = gridViewTiles[base][tab];
    for (TilePos at : area)
        gridViewTiles[at] = even;
}

void CitySurvey::findExtremes() {
    for (TilePos at : wholeMap) {
        for (std::size_t tab = 0; tab < gridTabCount; ++tab) {
            highest.values[tab] = std::max(highest.values[tab], gridViewTiles[at].values[tab]);
            lowest.values[tab] = std::min(lowest.values[tab], gridViewTiles[at].values[tab]);
        }
    }
    highestAbsolutePollution = std::max(highest[ecology], -lowest[ecology]);
    for (const auto& [tab, cap] : caps)
        highest[tab] = std::min(highest[tab], cap);
    // A little pollution or discontent is not to glare just because it is the city's worst.
    highest[ecology] = std::max(highest[ecology], 100.0);
    if (lowest[happiness] > -100)
        lowest[happiness] = 0;
}

Grid<Heat> CitySurvey::heat(GridTab tab) const {
    Grid<Heat> heat;
    for (TilePos at : wholeMap) {
        heat[at] = heatOf(tab, at);
        heat[at].gridView_Value = mclamp(heat[at].gridView_Value, -1, 1);
        const Tile& tile = city.buildings[at];
        if (isService(tab) && gridViewTiles[at][tab] <= 0 && needsService(tile, tab))
            for (TilePos uncovered : footprint(at, tile.size()).clipped())
                heat[uncovered] = {-1, Heat::bad, false};
    }
    return heat;
}

Heat CitySurvey::heatOf(GridTab tab, TilePos at) const {
    const Tile& tile = city.buildings[at];
    const double figure = gridViewTiles[at][tab];
    const double share = divideOr(figure, highest[tab]);
    const auto good = [&](double value) { return Heat{value, Heat::good, isInhabited(tile)}; };
    const auto bad = [&](double value) { return Heat{value, Heat::bad, isInhabited(tile)}; };
    if (figure == 0)
        return good(0);

    switch (tab) {
    case ecology: return figure > 0 ? bad(-share) : good(-figure / highestAbsolutePollution);
    case happiness:
        return figure > 0                        ? good(share)
               : figure < -1 && lowest[tab] != 0 ? bad(-figure / lowest[tab])
                                                 : good(0);
    case landValue: return good(share);
    case upgrades: return {figure / maxUpgrade, Heat::good, true};
    case residents: return {share, Heat::good, tile.rt_residential > 0};
    case employment: return {share, Heat::good, tile.rt_jobs > 0};
    case money:
        return {share, Heat::good,
                tile.building && (tile.building->yield > 0 || tile.building->yieldGold > 0)};
    case power:
    case water:
    case trash: return figure > 0 ? good(share) : bad(figure / lowest[tab]);
    default: return good(figure);
    }
}

} // namespace plotmere
