/*
 * Turns a city survey into two sets of figures: land use by category, and counts of what moves on
 * land, at sea and in the air. usageOf() lays out its rows first, then has landUseOf() find the
 * row a building belongs to. moversOf() takes road vehicles, trains and ships from the traffic
 * counts, and the subway, boats and aircraft from the Fleets that fleetsOf() works out from
 * buildings and runways.
 */
#include "screens/statistics/figures/usage_figures.hpp"

#include "city/grid/building_kinds.hpp"
#include "frame/core/limits.hpp"
#include "state/game_stats.hpp"

namespace plotmere::stats {
namespace {

/// Null for the game's own pieces.
LandUse* landUseOf(Usage& usage, const BuildingSpec& row) {
    const auto category = categoryOf(row.type);
    if (!category)
        return nullptr;
    // Trees and landscape pieces are told apart before the category's own name is used, so they
    // count in their own rows and not in their category's.
    const std::string_view name = isBuildingATree(row.name)        ? "trees"
                                  : isBuildingALandscape(row.name) ? "landscape"
                                                                   : nameOf(categories[*category]);
    // The search result is dereferenced as it is, so each name that can come out above needs a row
    // in usageOf(). The pointer holds only while no row is added.
    return &*std::ranges::find(usage.rows, name, &LandUse::name);
}

/// What buildings and runways send out while the city is animated.
struct Fleets {
    int subway = 0, speedboats = 0, yachts = 0, balloons = 0, rockets = 0;
    int lightHelicopters = 0, heavyHelicopters = 0, militaryHelicopters = 0;
    int privateAircraft = 0, passengerPlanes = 0, militaryPlanes = 0;
};

void addBuilding(Fleets& fleets, std::string_view id, const GameStats& gameStats) {
    if (const auto boat = boatKindOf(id))
        (boat == BoatKind::speedboat ? fleets.speedboats : fleets.yachts) += boatsPerMarina(*boat, gameStats);
    if (const auto helicopter = helicopterKindOf(id))
        ++(helicopter == HelicopterKind::civilianSmall   ? fleets.lightHelicopters
           : helicopter == HelicopterKind::civilianLarge ? fleets.heavyHelicopters
                                                         : fleets.militaryHelicopters);
    // A comparison counts as 0 or 1 here, so a matching building adds one rocket.
    fleets.rockets += isOneOf(id, {"m28", "m29", "m152"});
    fleets.balloons += id == "c143" ? 2 : 0;
    fleets.subway += id == "m30";
}

Fleets fleetsOf(const CitySurvey& survey, const City& city, const GameStats& gameStats) {
    // With the detail off every fleet is 0, the passenger planes included.
    if (gameStats.detail == Detail::off)
        return {};
    // Passenger planes start from a fixed allowance, not from 0: two civil runways make it
    // maxRandomPlanes + 2.
    Fleets fleets{.passengerPlanes = limits::maxRandomPlanes};
    for (const Site& site : survey.sites)
        addBuilding(fleets, site.row.name, gameStats);
    for (const Runway& runway : city.validRunways)
        ++(runway.whichOne == RunwayKind::civil      ? fleets.passengerPlanes
           : runway.whichOne == RunwayKind::aircraft ? fleets.privateAircraft
                                                     : fleets.militaryPlanes);
    return fleets;
}

void addFamily(MoverColumn& column, std::string_view name, std::initializer_list<MoverCount> kinds) {
    // An index and not a reference, because the push_back calls below may move the rows. The
    // family's row goes in first at 0 and grows with its parts: light 2, heavy 1 and military 3
    // give "helicopters" 6, followed by three part rows.
    const std::size_t sum = column.rows.size();
    column.rows.push_back({name});
    for (const MoverCount& kind : kinds) {
        column.rows[sum].number += kind.number;
        column.rows.push_back({kind.name, kind.number, true});
    }
}

} // namespace

Usage usageOf(const CitySurvey& survey) {
    Usage usage;
    for (const std::string_view name :
         {"transportation", "residential", "commercial", "industrial", "community", "sports", "utilities",
          "transport", "trees", "landscape", "decorations", "farming"})
        usage.rows.push_back({name});
    LandUse& networks = usage.rows.front();
    // One figure serves as both number and area, and both totals start from it.
    networks.number = networks.area = usage.total.number = usage.total.area = survey.transportation;

    for (const Site& site : survey.sites)
        if (LandUse* use = landUseOf(usage, site.row)) {
            ++use->number;
            ++usage.total.number;
        }
    for (const auto& [row, tiles] : survey.coveredTiles) {
        // Added before the row is looked up, so tiles under the game's own pieces count in the
        // total though no row holds them. The rows' areas may thus add up to less than the total.
        usage.total.area += tiles;
        if (LandUse* use = landUseOf(usage, *row))
            use->area += tiles;
    }
    return usage;
}

std::array<MoverColumn, 3> moversOf(const CitySurvey& survey, const City& city, const GameStats& gameStats,
                                    const TrafficCounts& traffic) {
    const Fleets fleets = fleetsOf(survey, city, gameStats);
    const MoverColumn land{"on land",
                           {{"cars", traffic.totalCars},
                            {"trucks", traffic.totalTrucks},
                            {"emergency vehicles", traffic.totalSpecialCars},
                            {"buses", traffic.totalBuses},
                            {"monorail", traffic.totalMonorail},
                            {"trains", traffic.totalTrains},
                            {"subway", fleets.subway}}};

    MoverColumn sea{"at sea", {{"speedboats", fleets.speedboats}, {"yachts", fleets.yachts}}};
    // The two military kinds share one part, so seven kinds of ship make six parts.
    addFamily(sea, "Ships",
              {{"passenger", traffic.shipsOf(ShipKind::passenger)},
               {"cargo ships", traffic.shipsOf(ShipKind::cargo)},
               {"ferries", traffic.shipsOf(ShipKind::ferry)},
               {"fishing ships", traffic.shipsOf(ShipKind::fishing)},
               {"coastguard", traffic.shipsOf(ShipKind::coastguard)},
               {"military", traffic.shipsOf(ShipKind::military1) + traffic.shipsOf(ShipKind::military2)}});

    MoverColumn air{"in the air", {{"hot air balloons", fleets.balloons}, {"rockets", fleets.rockets}}};
    addFamily(air, "helicopters",
              {{"light", fleets.lightHelicopters},
               {"heavy", fleets.heavyHelicopters},
               {"military", fleets.militaryHelicopters}});
    addFamily(air, "aeroplanes",
              {{"private aircraft", fleets.privateAircraft},
               {"passenger", fleets.passengerPlanes},
               {"military", fleets.militaryPlanes}});
    return {land, sea, air};
}

} // namespace plotmere::stats
