/*
 * Works out what the building screen says about one tile: its facts, its warnings, the buttons on
 * offer and why its residents or jobs differ from its capacity. Each answer is computed on demand
 * from the city and the game stats, and nothing is changed in them. The warnings steer the rest:
 * `buttons` asks for them first and lets them withhold upgrades or put a fix in place of the usual
 * action. The breakdown stands apart and draws on the tile's service and ecology figures.
 */
#include "screens/buildinginfo/building_report.hpp"

#include "city/grid/building_kinds.hpp"
#include "city/grid/income.hpp"
#include "city/grid/service_coverage.hpp"
#include "city/networks/runways.hpp"
#include "city/simulation/building_counts.hpp"
#include "city/simulation/building_figures.hpp"
#include "frame/core/formatting.hpp"
#include "frame/core/language.hpp"
#include "frame/core/limits.hpp"
#include "frame/core/numbers.hpp"
#include "state/game_stats.hpp"

#include <fmt/format.h>

namespace plotmere {

// The tile must hold a building, as its pointer is dereferenced here. The screen checks its own
// `row` for null before it makes a report.
BuildingReport::BuildingReport(const City& city, const GameStats& gameStats, const Language& language,
                               TilePos at)
    : tile(city.buildings[at]),
      stats(city.tileStats[at]),
      row(*tile.building),
      city(city),
      gameStats(gameStats),
      language(language),
      at(at) {}

bool BuildingReport::yieldsWealth() const {
    return tile.canYield &&
           (row.yield > 0 || row.yieldGold > 0 || row.yieldDiamonds > 0 || tile.isDiamondYield);
}

// True when the last yield lies later than the present game time, say 500 against 450. `facts`
// then leaves the yield out, and `warnings` may tell the waiting time and block upgrading.
bool BuildingReport::isClockAhead() const {
    return tile.timeLastYield > gameStats.gameTime;
}

// The facts appear in the order in which they are added. A part added with `continueWith` belongs
// to the fact just before it, so such pairs must stay together.
std::vector<Fact> BuildingReport::facts() const {
    FactSheet sheet(language);
    const auto people = [&](double count) {
        return count == 0 ? language.translate("none") : sheet.number(count);
    };
    if (row.residential > 0)
        sheet.add("residents", people(tile.rt_residential));
    if (row.jobs > 0)
        sheet.add("employed", people(tile.rt_jobs));
    if (worksOrEarns() && tile.canYield && !isClockAhead())
        addYield(sheet);
    // Each level adds a tenth of the base output: 200 at level 3 gives 200 * 1.3 = 260.
    if (const auto [name, amount] = utilityOutput(row); amount > 0)
        sheet.add("provides", sheet.amount(amount * (1 + 0.1 * tile.upgrade), name));
    sheet.addUpgrade(tile.upgrade);
    sheet.addService(row, serviceReach(tile));
    sheet.add("value", sheet.money(tile.rt_price));
    sheet.addType(row);
    if (row.type == BuildingType::arcology)
        sheet.continueWith(
            fmt::format("({} + {})", language.translate("residential"), language.translate(row.employment)));
    addRunways(sheet);
    return sheet.facts;
}

// Names one product, the first that fits: food for a farm, then gold, diamonds, a single diamond
// from the tile, and last money. The money line tells the amount per period; the others tell when
// they are ready.
void BuildingReport::addYield(FactSheet& sheet) const {
    const CurrentYield current = getCurrentYield(tile, gameStats);
    const auto diamonds = [&](double count) {
        return language.translate(count == 1 ? "<> diamond" : "<> diamonds", count);
    };
    const auto provides = [&](std::string what) {
        sheet.add("provides", std::move(what));
        sheet.continueWith(
            current.secondsLeft <= 0
                ? language.translate("ready now")
                : language.translate("ready in <>", convertMinutes(language, current.secondsLeft)));
    };
    const std::string food = sheet.amount(tile.rt_food, "food");
    const std::string treasure = row.yieldGold > 0       ? sheet.plainAmount(row.yieldGold, "gold")
                                 : row.yieldDiamonds > 0 ? diamonds(row.yieldDiamonds)
                                                         : "";
    if (row.type == BuildingType::farming)
        provides(food);
    else if (!treasure.empty())
        provides(treasure);
    else if (tile.isDiamondYield)
        provides(diamonds(1));
    else if (row.yield > 0)
        sheet.add("income", sheet.every(sheet.money(current.perPeriod), row.timeToYield));

    // Money is stored for four periods, so 500 per period gives 2,000. Food and treasure are
    // stored in the amount of one yield. The string stays empty if none applies, and then there is
    // no line.
    const std::string stored = row.food > 0    ? food
                               : row.yield > 0 ? sheet.money(4 * current.perPeriod)
                                               : treasure;
    if (!stored.empty())
        sheet.add("stores (when offline)", stored);
}

void BuildingReport::addRunways(FactSheet& sheet) const {
    // Counts the valid runways of the whole city, not those that this building belongs to.
    const auto count = [&](RunwayKind kind) {
        return static_cast<double>(std::ranges::count(city.validRunways, kind, &Runway::whichOne));
    };
    if (row.isRunway || row.name == "m99") {
        sheet.add("runways", sheet.plainAmount(count(RunwayKind::civil), "passenger"));
        sheet.continueWith(sheet.plainAmount(count(RunwayKind::military), "military"));
    } else if (isOneOf<std::string_view>(row.name, {"m122", "m123", "m124"})) {
        sheet.add("runways", engine::numberText(count(RunwayKind::aircraft)));
    }
}

// Collects an icon for each kind of lack but only one message and one fixit, those of the first
// that applies. The order of the calls to `warn` is therefore the order of priority. Without road
// and power, both icons show, while the message is about the road and the fixit is transport.
BuildingWarnings BuildingReport::warnings() const {
    BuildingWarnings found;
    // Comes first, so its message also keeps later lacks from setting a fixit; they still add
    // their icons.
    if (worksOrEarns() && isClockAhead() && (row.type == BuildingType::farming || yieldsWealth())) {
        found.message = language.translate(
            "ready in <>", convertMinutes(language, getCurrentYield(tile, gameStats).secondsLeft));
        found.blocksUpgrading = true;
    }

    const bool isOffRoad = row.onRoad && !tile.isOnRoad;
    const bool lacksMonorail = row.needsRailway && !tile.hasRailway;
    const bool lacksTrack = row.needsTrack && !tile.hasTrack;
    const bool isFarFromWater = row.nextToWater && !tile.hasWater;
    const bool isAground = isFarFromWater || (row.onWater && !tile.isOnWater);
    const auto warn = [&](bool applies, std::string_view icon, std::string_view key,
                          std::optional<Fixit> fixit) {
        if (!applies)
            return;
        found.icons.push_back(icon);
        found.blocksUpgrading = true;
        if (found.message.empty()) {
            found.message = language.translate(key);
            found.fixit = fixit;
        }
    };
    // A building may fail both road checks. It gets one icon, and the text for standing off the
    // road wins.
    warn(isOffRoad || (row.needsRoad && !tile.hasRoad), "popupnoroad",
         isOffRoad ? "must be placed on a valid road" : "this building needs a road connection",
         Fixit::transport);
    warn(lacksMonorail || lacksTrack, "popupnorail",
         lacksMonorail ? "must be placed on monorail" : "this building needs a valid railway connection",
         Fixit::transport);
    warn(row.needsPower && !tile.hasPower, "popupnopower", "you do not have enough power to run your city",
         Fixit::power);
    warn(row.needsWater && !tile.hasWater, "popupnowater", "you do not have enough water to run your city",
         Fixit::water);
    // Has no fixit, so if this is the only lack, `buttons` offers no "FIX IT".
    warn(isAground, "popupnofreshwater",
         isFarFromWater ? "must be placed near water" : "must be placed on water", {});
    // `hasWater` settles both `nextToWater` and `needsWater`, so both water icons can be due at
    // once. Only the freshwater one is kept; a message or fixit already set is left alone.
    if (isAground)
        std::erase(found.icons, "popupnowater");
    warn(row.needsTrash && !tile.hasTrash, "popupnotrash",
         "you do not have enough trash collection to run your city", Fixit::trash);

    // Gives an illustration, which the screen shows in place of the building's portrait, but does
    // not block upgrading. An earlier message is kept.
    if (row.isRunway && !row.isTaxiway && !isRunwayTile(city, at)) {
        found.illustration = "images/assets/runway.png";
        if (found.message.empty())
            found.message = language.translate(
                "runway is not long enough to function.  it must be at least 5 tiles long");
    } else if (lacksTrack || lacksMonorail) {
        found.illustration = lacksTrack ? "images/assets/railway.png" : "images/assets/monorail.png";
    }
    return found;
}

std::optional<InfoButton> BuildingReport::actionButton() const {
    if (utilityOutput(row).amount > 0 || row.type == BuildingType::farming)
        return InfoButton::trading;
    if (worksOrEarns() && yieldsWealth() && (row.name == "c54" || row.name == "s110"))
        return row.name == "c54" ? InfoButton::getGold : InfoButton::getDiamonds;
    return std::nullopt;
}

// Lists at most one action, then the upgrades. The result is never empty, which the layout of the
// buttons relies on.
std::vector<InfoButton> BuildingReport::buttons(bool eyeToolView) const {
    const BuildingWarnings found = warnings();
    // A block takes away the usual action, and a fixit replaces it. With the eye tool on, a
    // building left without an action gets "DELETE"; that also covers one that is blocked without
    // a fixit. Only after these does "PLAY" replace the action.
    std::optional<InfoButton> action = found.blocksUpgrading ? std::nullopt : actionButton();
    if (found.fixit)
        action = InfoButton::fixIt;
    else if (eyeToolView && !action)
        action = InfoButton::remove;
    else if (row.name == "d35" || row.name == "d0")
        action = InfoButton::play;

    const Copies copies = getCountOfBuildings(city, row);
    const bool offersUpgrade = !found.blocksUpgrading && tile.upgrade < maxUpgrade;
    // Needs at least two copies that can still rise: 5 placed with 3 at the top qualify, with 4
    // they do not. The shown copy may itself be at the top.
    const bool offersUpgradeAll = !found.blocksUpgrading && copies.placed - copies.fullyUpgraded > 1;
    std::vector<InfoButton> made;
    if (action)
        made.push_back(*action);
    if (offersUpgrade)
        made.push_back(InfoButton::upgrade);
    if (offersUpgradeAll)
        made.push_back(InfoButton::upgradeAll);
    if (!offersUpgrade && !offersUpgradeAll)
        made.push_back(InfoButton::close);
    return made;
}

// Splits the gap between capacity and actual number into causes. Residents are tried first, and
// jobs only if the residents show no gap. An actual number of 0 counts as no gap, and without one
// in either the result is empty.
std::vector<BreakdownRow> BuildingReport::breakdown() const {
    double capacity = residentsAt(row, tile.upgrade);
    double actual = tile.rt_residential;
    // The actual number is compared with the capacity rounded down, so a fraction alone does not
    // count as a gap.
    const auto differs = [&] { return actual > 0 && actual != std::floor(capacity); };
    if (!differs()) {
        capacity = jobsAt(row, tile.upgrade);
        actual = tile.rt_jobs;
    }
    if (!differs())
        return {};

    struct Service {
        CityService kind;
        double coverage;
        int providers;
    };
    const ServiceCounts counts = getCountOfCityServicesForBuilding(city, at, row.size);
    // Ecology starts with the whole gap, and the loop takes each service's share off it, so the
    // values add up to the gap. With capacity 100, actual 112 and 5 from police alone, ecology
    // ends at 7. It turns negative when the services give more than the gap.
    std::vector<BreakdownRow> rows{{"ecology", actual - std::floor(capacity), 0, ecologyDetails()}};
    for (const auto& [kind, coverage, providers] :
         {Service{CityService::police, stats.police, counts.police},
          {CityService::fire, stats.fire, counts.fire},
          {CityService::health, stats.health, counts.health},
          {CityService::education, stats.education, counts.education}}) {
        BreakdownRow service{
            nameOf(kind), std::floor(capacity * coverage * limits::bonusFactorForCityServices), 0, {}};
        if (providers > 0 && coverage > 0)
            service.details.push_back(language.translate("buildings providing coverage: <>", providers));
        // Ecology accounts for whatever the services do not.
        rows.front().value -= service.value;
        rows.push_back(std::move(service));
    }
    // Has to wait until the loop above is done, as ecology changes with each service. The shares
    // are of the capacity, not of the gap: 7 of 100 is 7 percent. Each is rounded by itself, so
    // their sum may be slightly off.
    for (BreakdownRow& cause : rows)
        cause.percent = roundHalfUp(divideOr(cause.value, capacity) * 100);
    return rows;
}

// Gives up to two lines, one for what boosts ecology and one for what reduces it. A count of 0 is
// left out, and a line with two such counts is dropped.
std::vector<std::string> BuildingReport::ecologyDetails() const {
    std::vector<std::string> lines;
    const auto addLine = [&](std::string_view buildingsKey, int buildings, std::string_view othersKey,
                             int others) {
        std::string line = buildings > 0 ? language.translate(buildingsKey, buildings) : "";
        if (others > 0)
            line += (line.empty() ? "" : ",  ") + language.translate(othersKey, others);
        if (!line.empty())
            lines.push_back(std::move(line));
    };
    addLine("buildings boosting ecology: <>", stats.ecologyFromBuildingsCount,
            "other factors boosting ecology: <>", stats.ecologyFromNonBuildingsCount);
    addLine("buildings reducing ecology: <>", stats.pollutionFromBuildingsCount,
            "other factors reducing ecology: <>", stats.pollutionFromNonBuildingsCount);
    return lines;
}

} // namespace plotmere
