/*
 * Works out what an upgrade costs and provides, for one building or for all copies of it, and
 * carries it out. quoteUpgrade gathers the tiles with their cost and experience, has gainsOfOne or
 * gainsOfAll estimate the figures, and lets gainLines turn them into text. The estimates scale the
 * figures on paper by how well the building does now, so they are not the result of a simulation.
 * carryOutUpgrade later takes the quote's tiles, cost and experience as they stand but works out
 * the levels again, so the city should not change between the two calls.
 */
#include "screens/buildinginfo/upgrades.hpp"

#include "city/grid/building_kinds.hpp"
#include "city/grid/rebuild.hpp"
#include "city/simulation/building_figures.hpp"
#include "frame/core/language.hpp"
#include "frame/core/numbers.hpp"
#include "scene/editing/rules/purchase.hpp"
#include "screens/common/buildings/facts.hpp"
#include "state/game_stats.hpp"

namespace plotmere {
namespace {

using Type = BuildingType;

// Filled by gainsOfOne or gainsOfAll, which round and combine differently; gainLines then picks
// the figures that suit the building's type.
struct Gains {
    double residents = 0, jobs = 0;
    /// The figure quoted for a building that is not both a home and a place of work.
    double people = 0;
    double income = 0, happiness = 0, ecology = 0, food = 0, output = 0;
};

// One level is returned even for a building at its maximum, so callers must leave such buildings
// out when they add up or raise tiles.
int levelsOf(const Tile& tile, UpgradeStep step) {
    return step == UpgradeStep::oneLevel ? 1 : maxUpgrade - tile.upgrade;
}

/// How well a building does where it stands, against its figures on paper.
struct Ratios {
    // A home with 80 residents where its level has room for 100 gets 0.8, and its gains are scaled
    // by that.
    explicit Ratios(const Tile& tile)
        : residents(divideOr(tile.rt_residential, residentsAt(*tile.building, tile.upgrade), 1)),
          jobs(divideOr(tile.rt_jobs, jobsAt(*tile.building, tile.upgrade), 1)),
          working(tile.building->jobs > 0 ? jobs : residents),
          happiness(divideOr(tile.rt_happiness, tile.building->happiness, 1)) {}

    // Members are initialised in this order, and working is copied from jobs or residents, so it
    // must come after both.
    double residents, jobs, working, happiness;
};

/// Its happiness depends on its surroundings, not on its people.
bool isAmenity(const BuildingSpec& row) {
    return row.type == Type::community || (row.type == Type::decorations && !isBuildingATree(row.name));
}

/// Adds, unrounded, the gains that do not depend on the building's type.
void addPlainGains(Gains& gains, const Tile& tile, int levels, double multiplier) {
    // Gains are a share of the base figure for each level and do not compound: 50 residents on
    // paper at a ratio of 0.8 gain 0.2 * 50 * 0.8 * 3 = 24 over three levels. Income follows the
    // multiplier freely, while food uses it only between 0.5 and 1, so 1.4 counts as 1.
    const BuildingSpec& row = *tile.building;
    const Ratios ratios(tile);
    gains.residents += 0.2 * row.residential * ratios.residents * levels;
    gains.jobs += 0.2 * row.jobs * ratios.jobs * levels;
    gains.income += 0.2 * row.yield * multiplier * levels;
    gains.food += 0.1 * row.food * mclamp(multiplier, 0.5, 1) * levels;
    gains.output += 0.1 * utilityOutput(row).amount * levels;
}

Gains gainsOfOne(const Tile& tile, UpgradeStep step, double multiplier) {
    const BuildingSpec& row = *tile.building;
    const int levels = levelsOf(tile, step);
    const Ratios ratios(tile);
    Gains gains;
    addPlainGains(gains, tile, levels, multiplier);
    // A single level promises at least one: 0.2 * 4 residents at a ratio of 0.5 is 0.4 and becomes
    // 1. Output is raised to 1 even where there is none, which does not show, as only utilities
    // have it worded.
    if (step == UpgradeStep::oneLevel) {
        gains.residents = row.residential > 0 ? std::max(gains.residents, 1.0) : 0;
        gains.jobs = row.jobs > 0 ? std::max(gains.jobs, 1.0) : 0;
        gains.output = std::max(gains.output, 1.0);
    }
    // Follows the minimums above so that it takes them over. A building with both homes and jobs
    // counts only its jobs here.
    gains.people = row.jobs > 0 ? gains.jobs : gains.residents;

    // Of the types whose happiness gainLines words, only trees reach the last case, with its
    // minimum of 1.
    gains.happiness = isAmenity(row)             ? 0.1 * row.happiness * ratios.happiness * levels
                      : row.type == Type::sports ? 0.1 * row.happiness * ratios.working * levels
                                                 : std::max(0.1 * row.happiness * levels, 1.0);
    const double air = 1 + tile.pollutionFactor;
    // For transport the whole number is taken before the air is applied: a pollution of 6 gives
    // 1.5 for one level, cut to 1, and then 1.2 in air of 1.2. The sign of the pollution is
    // dropped in both cases.
    gains.ecology = row.type == Type::transport
                        ? std::floor(std::abs(0.25 * row.pollution) * levels) * air
                        : std::abs(0.1 * row.pollution * (isAmenity(row) ? air : 1)) * levels;
    return gains;
}

// Adds up the quote's tiles, each with its own levels and ratios, without the minimum of one that
// gainsOfOne grants.
Gains gainsOfAll(const City& city, const UpgradeQuote& quote, const Tile& shown, double multiplier) {
    const BuildingSpec& row = *quote.building;
    const bool isTransport = row.type == Type::transport;
    const double share = isTransport && quote.step == UpgradeStep::oneLevel ? 0.25 : 0.1;
    Gains gains;
    for (const TilePos at : quote.tiles) {
        const Tile& tile = city.buildings[at];
        const int levels = levelsOf(tile, quote.step);
        const double ratio = isAmenity(row) ? Ratios(tile).happiness : Ratios(tile).working;
        addPlainGains(gains, tile, levels, multiplier);
        gains.happiness += share * row.happiness * ratio * levels;
        gains.ecology += std::abs(share * row.pollution * ratio) * levels;
    }
    // Homes and jobs are added together here, whereas gainsOfOne takes one or the other.
    gains.people = gains.residents + gains.jobs;
    // The next level's sums are whole before anything is worded by them.
    if (quote.step == UpgradeStep::oneLevel)
        for (double* figure :
             {&gains.income, &gains.people, &gains.food, &gains.output, &gains.happiness, &gains.ecology})
            *figure = std::floor(*figure);
    // The air at the shown copy stands for that of all copies. It is applied after the rounding,
    // so the result may be fractional again.
    if (isTransport)
        gains.ecology *= 1 + shown.pollutionFactor;
    return gains;
}

/// `peopleOnOneLevel` is the people figure of the next level, by which both tabs word a transport building.
std::vector<std::string> gainLines(const Language& language, const UpgradeQuote& quote, const Gains& gains,
                                   UpgradeScope scope, double peopleOnOneLevel) {
    const BuildingSpec& row = *quote.building;
    const FactSheet words(language);
    const bool isSingle = scope == UpgradeScope::thisCopy;
    const bool isOneLevel = quote.step == UpgradeStep::oneLevel;
    const bool yieldsTreasure = row.yieldGold > 0 || row.yieldDiamonds > 0;
    // Fractions below one person do not count, which can drop the employment line of a business.
    const bool hasPeople = gains.people >= 1;

    std::vector<std::string> lines;
    const auto count = [&](double value, std::string_view key) {
        lines.push_back("+ " + words.amount(value, key));
    };
    // One level is cut to a whole number and worded by plainAmount; the maximum goes through count
    // like the other figures.
    const auto produce = [&](double value, std::string_view key) {
        isOneLevel ? lines.push_back("+ " + words.plainAmount(std::floor(value), key)) : count(value, key);
    };
    const auto income = [&] {
        lines.push_back("+ $" + language.translate("<> extra income", words.number(gains.income)));
    };

    switch (row.type) {
    case Type::decorations:
        count(gains.happiness, "happiness");
        count(gains.ecology, "ecology");
        break;
    case Type::residential:
        // Tests the whole part, so a gain of 1.7 is also worded as one resident.
        if (isSingle && isOneLevel && std::floor(gains.people) == 1)
            lines.push_back("+1 " + language.translate("resident"));
        else
            count(gains.people, "residents");
        if (row.yield > 0)
            income();
        break;
    case Type::commercial:
    case Type::industrial:
    case Type::sports:
        // A building that yields gold or diamonds always has its employment line, even at 0, but
        // no income line.
        if (yieldsTreasure || hasPeople)
            count(gains.people, "employment");
        if (!yieldsTreasure)
            income();
        if (isSingle && row.type == Type::sports)
            count(gains.happiness, "happiness");
        break;
    case Type::farming:
        if (!isSingle || gains.food > 0)
            produce(gains.food, "food");
        break;
    case Type::utilities:
        if (const std::string_view output = utilityOutput(row).name; !output.empty())
            produce(gains.output, output);
        break;
    case Type::community: count(gains.happiness, "happiness"); break;
    case Type::transport:
    case Type::military:
        // Decided by the next level's figure, so the line does not appear on one tab and vanish on
        // the other.
        if (yieldsTreasure || peopleOnOneLevel > 0)
            count(gains.people, yieldsTreasure || row.yield > 0 ? "employment" : "residents");
        if (!yieldsTreasure && row.yield > 0)
            income();
        if (row.type == Type::transport)
            count(gains.ecology, "ecology");
        break;
    // Homes and jobs get a line each, since the people figure would merge them or leave one out.
    case Type::arcology:
        count(gains.residents, "residents");
        count(gains.jobs, "employment");
        income();
        break;
    case Type::admin: break;
    }
    count(quote.xp, "xp");
    if (isCityService(&row))
        lines.push_back(language.translate("increased area of effect"));
    return lines;
}

} // namespace

// The shown tile must hold a building, as its spec is dereferenced at once. With no tile left to
// raise, cost and experience stay 0.
UpgradeQuote quoteUpgrade(const City& city, const GameStats& gameStats, const Language& language,
                          TilePos shown, UpgradeScope scope, UpgradeStep step) {
    const Tile& shownTile = city.buildings[shown];
    const BuildingSpec& row = *shownTile.building;
    UpgradeQuote quote{.step = step, .building = &row};
    for (const TilePos at : scope == UpgradeScope::allCopies ? wholeMap : TileArea{shown, shown}) {
        const Tile& tile = city.buildings[at];
        // Copies are recognised by the address of their spec, so tiles must share one BuildingSpec
        // for each kind.
        if (tile.building != &row || tile.upgrade >= maxUpgrade)
            continue;
        quote.tiles.push_back(at);
        quote.cost += step == UpgradeStep::oneLevel ? getUpgradeCost(tile) : getUpgradeMaxCost(tile);
        // Experience counts for each level: 50 over four levels gives 200, or 20 for a precious
        // building.
        quote.xp += (isPrecious(row) ? row.xp / 10 : row.xp) * levelsOf(tile, step);
    }
    // Works on a copy of the quote with another step but the same tiles, so the loop above must
    // have gathered them first.
    const auto gainsOn = [&](UpgradeStep levels) {
        UpgradeQuote stepped = quote;
        stepped.step = levels;
        return scope == UpgradeScope::thisCopy
                   ? gainsOfOne(shownTile, levels, gameStats.incomeMultiplier)
                   : gainsOfAll(city, stepped, shownTile, gameStats.incomeMultiplier);
    };
    // The next level is estimated on both tabs, because gainLines needs its people figure for
    // transport and military buildings.
    quote.gains = gainLines(language, quote, gainsOn(step), scope, gainsOn(UpgradeStep::oneLevel).people);
    return quote;
}

void carryOutUpgrade(City& city, GameStats& gameStats, const UpgradeQuote& quote) {
    for (const TilePos at : quote.tiles) {
        Tile& tile = city.buildings[at];
        // Must be read before the upgrade is raised: for the maximum step it is the distance still
        // to go, which is 0 afterwards.
        const int levels = levelsOf(tile, quote.step);
        tile.upgrade += levels;
        gameStats.totalBuildingsUpgraded += levels;
        if (tile.upgrade == maxUpgrade)
            ++gameStats.totalUpgradesToLevelTen;
        // Follows the raise, so that the tile's figures are worked out for its new level.
        reCalculateStatisticsForBuilding(tile, gameStats.incomeMultiplier);
    }
    bookUpgrade(gameStats, *quote.building, quote.cost, quote.xp);
    // Done once, after all tiles are raised, and only for city services, whose area of effect
    // grows with the upgrade.
    if (isCityService(quote.building))
        rebuildTileStats(city);
}

} // namespace plotmere
