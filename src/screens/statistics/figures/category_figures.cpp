/*
 * Builds two reports with one row per building category and a total, from a finished map survey
 * and the running game statistics. Both entry points add every site to the row of its stored
 * category and then apply the city-wide amounts that belong to no site. The total is summed last,
 * so it includes those amounts. Hourly income comes from one shared calculation, which both
 * reports start from. Neither input is changed.
 */
#include "screens/statistics/figures/category_figures.hpp"

#include "city/grid/income.hpp"
#include "city/simulation/trade.hpp"
#include "city/simulation/utilities.hpp"
#include "frame/core/numbers.hpp"

namespace plotmere::stats {
namespace {

constexpr double secondsPerHour = 3600;
// Turns an amount per trade into an amount per hour. tradeInterval has to be in seconds: an
// interval of 60 would give 60 trades an hour.
constexpr double tradesPerHour = secondsPerHour / tradeInterval;
/// A building that yields money stops at this many uncollected yields.
constexpr double mostYieldsHeld = 4;

/// In money.
struct Earnings {
    double perHour = 0;
    double mostHeld = 0;
};

Earnings earningsOf(const Site& site, const GameStats& gameStats) {
    const BuildingSpec& row = site.row;
    // A last yield stamped later than the current game time earns nothing, just like a tile that
    // can't yield.
    if (!site.tile.canYield || site.tile.timeLastYield > gameStats.gameTime)
        return {};
    // Gold is tested first, so a building with yieldGold never reaches the money yield below.
    // Neither upgrades nor the income multiplier affect it.
    if (row.yieldGold > 0)
        return {divideOr(row.yieldGold, row.timeToYield) * secondsPerHour * goldValue, goldValue};
    // Upgrades add a fifth of the base yield each and don't compound: 100 at upgrade 2 gives 100 +
    // 0.2 * 2 * 100 = 140.
    const double yield = row.yield + 0.2 * site.tile.upgrade * row.yield;
    // With a yield of 140 every 70 seconds and a multiplier of 1.5, this gives 10800 per hour and
    // at most 840 held.
    return {divideOr(yield, row.timeToYield) * secondsPerHour * gameStats.incomeMultiplier,
            mostYieldsHeld * yield * gameStats.incomeMultiplier};
}

// Works on either report and returns a reference, so callers can add to the row in place. value()
// throws for a type without a category, so pass only types that categoryOf can place.
template <class Report>
auto& rowOf(Report& report, BuildingType type) {
    return report.rows[categoryOf(type).value()];
}

/// Gains become shares of the largest gain, and losses shares of the largest loss.
void scaleToLargest(std::vector<RatedBuilding>& buildings, double RatedBuilding::*key) {
    // The maxima need a pass of their own, because the second loop overwrites the values they are
    // taken from.
    double gain = 0, loss = 0;
    for (const RatedBuilding& building : buildings) {
        gain = std::max(gain, building.*key);
        loss = std::max(loss, -(building.*key));
    }
    // Dividing by a positive size keeps the sign: 50, 200 and -30 become 0.25, 1 and -1. A value
    // of 0 takes the loss branch, where loss may itself be 0, hence divideOr.
    for (RatedBuilding& building : buildings)
        building.*key = divideOr(building.*key, building.*key > 0 ? gain : loss);
}

void addTo(AnalyticsRow& row, const Site& site, const GameStats& gameStats) {
    const Tile& tile = site.tile;
    row.occupancy.add(site);
    row.happiness += tile.rt_happiness;
    row.pollution += tile.rt_pollution;
    for (std::size_t kind = 0; kind < utilities.size(); ++kind)
        row.flows[kind] += tile.*utilities[kind].flow;
    // Trees count in the sums above but are not rated. Pollution is negated so that cleaning ranks
    // as a gain: -8 is listed as 8. The pointer is to the building's spec, not to the Site, so the
    // list doesn't depend on the survey staying alive.
    if (tile.canYield && !site.isTree())
        row.buildings.push_back({.building = &site.row,
                                 .tile = site.at,
                                 .people = tile.rt_residential,
                                 .jobs = tile.rt_jobs,
                                 .income = earningsOf(site, gameStats).perHour,
                                 .happiness = tile.rt_happiness,
                                 .pollution = -tile.rt_pollution,
                                 .happinessFactor = 1 + tile.happinessFactor,
                                 .pollutionFactor = tile.pollutionFactor * 2.5});
}

void addTrade(Finance& finance, const GameStats& gameStats) {
    // The net figure may be negative: selling 10 and buying 4 at a price of 3 adds 18 per trade,
    // and the reverse takes 18 off.
    for (const Utility& utility : utilities)
        rowOf(finance, BuildingType::utilities).incomePerHour +=
            tradesPerHour * (gameStats.*utility.selling - gameStats.*utility.buying) * utility.price;
    rowOf(finance, BuildingType::farming).incomePerHour +=
        tradesPerHour * gameStats.foodSelling * limits::sellPrice.food;
}

void addLifetimeCounters(Finance& finance, const Counters& counters) {
    const auto add = [&](BuildingType type, double spent, double collected = 0) {
        rowOf(finance, type).spent += spent;
        rowOf(finance, type).collected += collected;
    };
    using Type = BuildingType;
    add(Type::residential, counters.totalSpentOnResidential, counters.totalValueCollectFromResidential);
    add(Type::commercial, counters.totalSpentOnCommercial, counters.totalValueCollectFromCommercial);
    add(Type::industrial, counters.totalSpentOnIndustrial, counters.totalValueCollectFromIndustrial);
    add(Type::community, counters.totalSpentOnCommunity);
    add(Type::sports, counters.totalSpentOnSports, counters.totalValueCollectFromSports);
    add(Type::utilities, counters.totalSpentOnUtilities, counters.totalValueCollectFromUtilities);
    add(Type::decorations, counters.totalSpentOnDecorations);
    add(Type::transport, counters.totalSpentOnTransport, counters.totalValueCollectFromTransport);
    // Military resolves to the transport row, which is why the helper adds instead of assigning.
    add(Type::military, counters.totalSpentOnMilitary, counters.totalValueCollectFromMilitary);
    add(Type::farming, counters.totalSpentOnFarming, counters.totalValueCollectFromFarming);
}

} // namespace

Analytics analyticsOf(const CitySurvey& survey, const GameStats& gameStats) {
    Analytics analytics;
    for (const Site& site : survey.sites)
        addTo(analytics.rows[site.category], site, gameStats);
    for (std::size_t kind = 0; kind < utilities.size(); ++kind)
        rowOf(analytics, BuildingType::utilities).flows[kind] += gameStats.*utilities[kind].buying;
    // Taken off before the totals are summed, so the city's happiness drops by the same amount.
    rowOf(analytics, BuildingType::decorations).happiness -= gameStats.startHappiness.value_or(0);

    AnalyticsRow& total = analytics.total;
    for (AnalyticsRow& row : analytics.rows) {
        // Scaled within each row, so a share of 1 marks the largest of its category, not of the
        // city.
        for (const auto key : {&RatedBuilding::people, &RatedBuilding::jobs, &RatedBuilding::income,
                               &RatedBuilding::happiness, &RatedBuilding::pollution})
            scaleToLargest(row.buildings, key);
        total.occupancy.residents += row.occupancy.residents;
        total.occupancy.jobs += row.occupancy.jobs;
        total.happiness += row.happiness;
        total.pollution += row.pollution;
        for (std::size_t kind = 0; kind < utilities.size(); ++kind)
            total.flows[kind] += row.flows[kind];
    }
    return analytics;
}

Finance financeOf(const CitySurvey& survey, const GameStats& gameStats) {
    Finance finance;
    for (const Site& site : survey.sites) {
        FinanceRow& row = finance.rows[site.category];
        const Earnings earnings = earningsOf(site, gameStats);
        row.number += site.isTree() ? 0 : 1;
        row.jobs += site.hasJobs() ? site.tile.rt_jobs : 0;
        row.value += site.tile.rt_price;
        row.upgrades += site.tile.upgrade;
        row.incomePerHour += earnings.perHour;
        finance.offlineMaximum += earnings.mostHeld;
        // The current upgrade level is stored as the band of the listed building, so it runs from
        // 0 to one below maxUpgrade.
        if (!site.isTree() && site.tile.upgrade < maxUpgrade)
            row.buildings.push_back({&site.row, site.at, static_cast<std::size_t>(site.tile.upgrade)});
    }
    // Both calls must come before the loop below, which reads the income, spent and collected
    // figures they add to.
    addTrade(finance, gameStats);
    addLifetimeCounters(finance, gameStats);

    for (const FinanceRow& row : finance.rows)
        for (const auto figure :
             {&FinanceRow::number, &FinanceRow::jobs, &FinanceRow::value, &FinanceRow::incomePerHour,
              &FinanceRow::spent, &FinanceRow::collected, &FinanceRow::upgrades})
            finance.total.*figure += row.*figure;
    return finance;
}

} // namespace plotmere::stats
