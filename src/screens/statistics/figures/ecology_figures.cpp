/*
 * Sorts the city's pollution and ecology by source into one map of rows that serves four tables.
 * Every listed source first gets an empty row, then network tiles, buildings, journey shares and
 * bought power are filled in. A building may be counted in several rows, for example by category,
 * as a station and as a power source, so the rows must not be added up for a city total.
 */
#include "screens/statistics/figures/ecology_figures.hpp"

#include "city/grid/building_kinds.hpp"
#include "frame/core/numbers.hpp"
#include "state/game_stats.hpp"
#include "vehicles/traffic_counts.hpp"

namespace plotmere::stats {
namespace {

using Rows = std::map<std::string_view, EcologyRow>;

void addNetworks(Rows& rows, const CitySurvey& survey) {
    // These assignments replace whole rows, so they must run before any building is counted into
    // them.
    rows["water"] = {.number = 1.0 * survey.water, .ecology = 20.0 * survey.water};
    rows["roads"] = {
        .number = 1.0 * survey.roads, .pollution = 5.0 * survey.roads, .ecology = 5.0 * survey.upgradedRoads};
    rows["monorail"] = {.number = 1.0 * survey.monorail, .ecology = 10.0 * survey.monorail};
    rows["railway"] = {.number = 1.0 * survey.railway, .ecology = 10.0 * survey.railway};
    rows["subway"] = {.number = 1.0 * survey.subway, .ecology = 10.0 * survey.subway};
}

std::optional<std::string_view> networkOfStation(std::string_view id) {
    if (isMonorailStation(id))
        return "monorail";
    if (isPassengerStation(id))
        return "railway";
    if (id == "m30")
        return "subway";
    if (isOneOf(id, {"m1", "m3", "m57", "p5", "p6"}))
        return "buses";
    return std::nullopt;
}

void count(EcologyRow& row, const Site& site, bool isGreen) {
    ++row.number;
    // Green pollution is negative, so subtracting raises ecology: -12 adds 12.
    if (isGreen)
        row.ecology -= site.tile.rt_pollution;
    else
        row.pollution += site.tile.rt_pollution;
}

void offer(EcologyRow& row, const Site& site) {
    row.isListOffered = true;
    // Polluters go to band 0 and cleaners to band 1, with the sign turned so that cleaning is
    // positive. A figure of 0 is left out, which scaleToStrongest relies on.
    if (const double pollution = site.tile.rt_pollution; site.tile.canYield && pollution != 0)
        row.buildings.push_back({&site.row, site.at, pollution > 0 ? 0u : 1u, -pollution});
}

void addBuilding(Rows& rows, const Site& site) {
    const std::string_view id = site.row.name;
    // Decided by the spec's base pollution, while the amounts added come from the tile's current
    // figure.
    const bool isGreen = site.row.pollution < 0;
    const std::string_view category = nameOf(categories[site.category]);
    const std::string_view kind = site.isTree() ? "trees" : isBuildingALandscape(id) ? "landscape" : category;
    // A tree or landscape piece gets a row of its own kind only if it is green; otherwise it
    // counts under its category.
    count(rows[isGreen ? kind : category], site, isGreen);
    if (site.tile.canYield && !site.isTree())
        offer(rows[kind], site);

    if (const auto network = networkOfStation(id)) {
        // Stations are passed as green whatever their spec says, so their figure goes into the
        // network's ecology.
        count(rows[*network], site, true);
        offer(rows[*network], site);
        if (network == "buses")
            ++rows["roads"].number;
    }
    if (site.row.type != BuildingType::utilities || site.row.power <= 0)
        return;
    if (const auto powerType = getPowerType(id)) {
        count(rows[*powerType], site, isGreen);
        offer(rows[*powerType], site);
        rows[*powerType].power += site.tile.rt_power;
    }
}

void scaleToStrongest(std::vector<ListedBuilding>& buildings) {
    // Each band has its own maximum, so polluters and cleaners are scaled apart: -6 and -3 become
    // -1 and -0.5. A band with an item has a maximum above 0, because offer lists no zeros.
    std::array<double, pollutionBands.size()> strongest{};
    for (const ListedBuilding& item : buildings)
        strongest[item.value] = std::max(strongest[item.value], std::abs(item.p.value_or(0)));
    for (ListedBuilding& item : buildings)
        item.p = item.p.value_or(0) / strongest[item.value];
}

/// Public transport shares the journeys that it takes off the roads by the size of its networks.
void shareJourneys(Rows& rows, const RoadCounts& traffic) {
    if (traffic.maxCarsAdjusted <= 0)
        return;
    // The share of journeys taken off the roads: 200 cars reduced to 150 gives 0.25.
    const double replaced = (100 - divideOr(traffic.maxCarsAdjusted, traffic.maxCars, 1) * 100) / 100;
    const std::array networks{&rows["buses"], &rows["monorail"], &rows["railway"], &rows["subway"]};
    double publicNumber = 0;
    for (const EcologyRow* network : networks)
        publicNumber += network->number;
    rows["roads"].usage = 100;
    for (EcologyRow* network : networks) {
        // Shares are rounded up and roads keep the rest, so the sum stays 100. With networks of 10
        // and 30 and 0.25 replaced, they get 7 and 19 per cent, and roads 74.
        network->usage = std::ceil(divideOr(network->number, publicNumber) * 100 * replaced);
        rows["roads"].usage -= network->usage;
    }
}

} // namespace

std::optional<double> Ecology::greenShare() const {
    double green = 0, all = 0;
    for (const std::string_view source : powerSources) {
        // at throws on a missing key, so this relies on ecologyOf having made a row for every
        // power source.
        const EcologyRow& row = rows.at(source);
        green += row.pollution > 0 ? 0 : row.power;
        all += row.power;
    }
    return all > 0 ? std::optional(green / all) : std::nullopt;
}

Ecology ecologyOf(const CitySurvey& survey, const GameStats& gameStats, const RoadCounts& traffic) {
    Rows rows;
    using Sources = std::span<const std::string_view>;
    for (const Sources table :
         {Sources(buildingSources), Sources(natureSources), Sources(transportSources), Sources(powerSources)})
        for (const std::string_view source : table)
            rows.try_emplace(source);

    addNetworks(rows, survey);
    for (const Site& site : survey.sites)
        addBuilding(rows, site);
    for (auto& [source, row] : rows)
        scaleToStrongest(row.buildings);
    shareJourneys(rows, traffic);
    rows["buying"].power = gameStats.powerBuying;
    return {std::move(rows)};
}

} // namespace plotmere::stats
