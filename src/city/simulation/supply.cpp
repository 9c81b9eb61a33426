/*
 * Works out which buildings are connected, then shares out power, water and trash collection among
 * them. connectBuildings has to run before each supplyConsumers: it writes the connection flags
 * and opens one account per utility in GameStats, which the second sweep draws down tile by tile.
 * The member pointers in the utilities table let the same code serve all three.
 */
#include "city/simulation/supply.hpp"

#include "city/grid/surroundings.hpp"
#include "city/simulation/building_figures.hpp"
#include "city/simulation/utilities.hpp"
#include "engine/core/log.hpp"

#include <cmath>

namespace plotmere {
namespace {

void testConnections(City& city, TilePos at) {
    Tile& tile = city.buildings[at];
    const BuildingSpec& row = *tile.building;
    tile.needsRedraw = false;
    if (row.needsRoad)
        tile.hasRoad = isNextToRoad(city, at, row.size) || isNextToMonorail(city, at, row.size) ||
                       isNextToTrack(city, at, row.size) || isNextToSubway(city, at, row.size);
    if (row.needsRailway)
        tile.hasRailway = isOnMonorail(city, at, row.size);
    if (row.needsTrack)
        tile.hasTrack = isNextToStationTrack(city, at, row.size);
    // hasWater is also where supply() puts the answer of take() for water. Testing the shore again
    // on each pass restores its meaning before addProduction and standsDry read it.
    if (row.nextToWater)
        tile.hasWater = isNextToWater(city, at, row.size);
    if (row.onWater)
        tile.isOnWater = isOnWater(city, at, row.size);
    if (row.onRoad)
        tile.isOnRoad = tile.isRoad || (row.canPlaceOnRoadRail && tile.isTrack);
}

// A building produces only the first utility that it could.
void addProduction(const Tile& tile, GameStats& gameStats) {
    const BuildingSpec& row = *tile.building;
    if ((row.needsRoad && !tile.hasRoad) || (row.nextToWater && !tile.hasWater))
        return;
    for (const Utility& utility : utilities) {
        if (row.*utility.amount > 0) {
            gameStats.*utility.produced += boosted(row.*utility.amount, tile.upgrade);
            return;
        }
    }
}

// With 100.7 produced, 30 selling and 10 buying, produced becomes 100 and remaining 100 - 30 + 10
// = 80. A sale larger than the production is cut down to it.
void openAccount(const Utility& utility, GameStats& gameStats) {
    double& remaining = gameStats.*utility.remaining;
    remaining = gameStats.*utility.produced = std::floor(gameStats.*utility.produced);
    gameStats.*utility.required = 0;
    if (!gameStats.myMap)
        return;
    double& selling = gameStats.*utility.selling;
    selling = std::min(selling, remaining);
    remaining = remaining - selling + gameStats.*utility.buying;
}

// The need is booked even when it is not met, so a shortage starves the consumers further on too.
bool take(const Utility& utility, double need, GameStats& gameStats) {
    double& remaining = gameStats.*utility.remaining;
    double& selling = gameStats.*utility.selling;
    const double shortfall = need - remaining;
    // The amount set aside for sale fills a gap wholly or not at all. With 5 remaining, 10 selling
    // and a need of 8, 3 move over: selling drops to 7 and remaining ends at 0. With only 2
    // selling nothing moves, and remaining ends at -3.
    const bool canBorrow = shortfall > 0 && shortfall <= selling;
    if (canBorrow) {
        selling -= shortfall;
        remaining += shortfall;
    }
    gameStats.*utility.required += need;
    remaining -= need;
    return shortfall <= 0 || canBorrow;
}

bool standsDry(const Tile& tile) {
    return (tile.building->nextToWater && !tile.hasWater) || (tile.building->onWater && !tile.isOnWater);
}

void supply(Tile& tile, const Utility& utility, GameStats& gameStats) {
    const double amount = tile.building->*utility.amount;
    if (!gameStats.myMap) {
        tile.*utility.isSupplied = true;
        tile.*utility.flow = boosted(amount, tile.upgrade);
        return;
    }
    // A dry consumer books no need, and its flow stays at the 0 that supplyConsumers has set.
    if (amount < 0 && utility.amount == &BuildingSpec::water && standsDry(tile))
        return;
    tile.*utility.flow = utilityAt(amount, tile.upgrade);
    if (amount < 0)
        tile.*utility.isSupplied = take(utility, -(tile.*utility.flow), gameStats);
}

void closeAccount(const Utility& utility, GameStats& gameStats) {
    const double required = gameStats.*utility.required;
    double& remaining = gameStats.*utility.remaining;
    double& selling = gameStats.*utility.selling;
    double& buying = gameStats.*utility.buying;
    // Only the city's own surplus may be sold, so bought units are not passed on. With 100
    // produced, 30 selling, 20 buying and 80 required, 10 remain, spare is 20 and selling falls to
    // 20. A negative remaining lowers the sale further.
    const double spare = gameStats.*utility.produced - required;
    selling = std::max(0.0, std::min(selling, spare) + std::min(remaining, 0.0));
    remaining = std::max(0.0, remaining);
    buying = std::max(0.0, std::min(buying, mostBoughtPerRequired * required));
}

// The numeric value of the Lack picks the text, so the list must keep the order of the
// enumerators.
std::string_view reasonFor(Lack lack) {
    constexpr std::array reasons{"has no road",  "invalid road", "has no railway", "has no track",
                                 "has no power", "has no water", "has no trash"};
    return reasons[static_cast<std::size_t>(lack)];
}

} // namespace

void connectBuildings(City& city, GameStats& gameStats) {
    for (const Utility& utility : utilities)
        gameStats.*utility.produced = 0;
    for (TilePos at : wholeMap) {
        const Tile& tile = city.buildings[at];
        if (tile.building)
            testConnections(city, at);
        if (tile.building)
            addProduction(tile, gameStats);
    }
    // The accounts open after the whole sweep, so that fractions are dropped from the sum and not
    // per building.
    for (const Utility& utility : utilities)
        openAccount(utility, gameStats);
}

bool supplyConsumers(City& city, GameStats& gameStats, const engine::Log& log) {
    bool hasMarked = false;
    gameStats.buildingsWithWarnings = 0;
    for (TilePos at : wholeMap) {
        Tile& tile = city.buildings[at];
        tile.rt_power = tile.rt_water = tile.rt_trash = tile.rt_utilities = 0;
        if (!tile.building)
            continue;
        for (const Utility& utility : utilities)
            supply(tile, utility, gameStats);
        tile.rt_utilities = tile.rt_power + tile.rt_water + tile.rt_trash;

        const std::optional<Lack> lack = lackOf(tile);
        if (lack) {
            ++gameStats.buildingsWithWarnings;
            log.print("{},{}  {} {}", at.x, at.y, tile.building->displayName, reasonFor(*lack));
        }
        // A tile that still displays a warning is marked even when it lacks nothing now, so that
        // the warning can go.
        if (lack || tile.warningDisplayed)
            tile.needsRedraw = hasMarked = true;
    }
    // On a map that is not the player's own nothing was booked as required, so closing would cut
    // buying to 1.5 * 0 = 0.
    if (gameStats.myMap)
        for (const Utility& utility : utilities)
            closeAccount(utility, gameStats);
    return hasMarked;
}

} // namespace plotmere
