/*
 * Gives the line and span tools one table of what differs between networks: the refusal text, the
 * counter and the traffic functions.
 */
#include "scene/editing/tools/network_traits.hpp"

#include "city/grid/building_kinds.hpp"
#include "vehicles/traffic.hpp"

namespace plotmere {
namespace {

bool servesMonorail(const BuildingSpec& row) {
    return isMonorailStation(row.name);
}

bool servesTrains(const BuildingSpec& row) {
    return isOneOf<std::string_view>(row.name, {"m63", "m164", "m175"});
}

// Entries are positional, and what is left out at the end stays null. Callers test for trains and
// stations before using them, but invoke stop and start unasked, so the subway must be kept from
// those calls.
constexpr auto networks = std::to_array<NetworkTraits>({
    {NetworkKind::road, "can't build a road here", &Counters::totalRoadsPlaced, &Traffic::stopCars,
     &Traffic::startCars},
    {NetworkKind::path, "can't build a path here", &Counters::totalRoadsPlaced, &Traffic::stopPeople,
     &Traffic::startPeople},
    {NetworkKind::monorail, "can't build monorail here", &Counters::totalRailwayPlaced,
     &Traffic::stopMonorail, &Traffic::startMonorail, &Traffic::isAMonorailHere, &Traffic::restartMonorail,
     servesMonorail},
    {NetworkKind::railway, "can't build railway here", &Counters::totalRailwayPlaced, &Traffic::stopTrains,
     &Traffic::startTrains, &Traffic::isATrainHere, &Traffic::restartTrains, servesTrains},
    {NetworkKind::subway, "", &Counters::totalSubwayPlaced},
});

} // namespace

const NetworkTraits& traitsOf(NetworkKind kind) {
    // The kind must have an entry, as the result of the search is not checked. The reference stays
    // valid because the table is static.
    return *std::ranges::find(networks, kind, &NetworkTraits::kind);
}

} // namespace plotmere
