/*
 * Stateless rules that turn the city's record and building ids into transport capacity, boat
 * numbers and vehicle kinds.
 */
#include "vehicles/traffic_counts.hpp"

#include "city/grid/building_kinds.hpp"
#include "frame/core/numbers.hpp"
#include "state/game_stats.hpp"

namespace plotmere {

// Ten upgrades count as one station. With 2 bus stations, 5 bus upgrades and 1 train station the
// sum is 2500 + 2000 = 4500, but 10,000 residents cap it at 3000.
double publicTransportCapacity(const GameStats& gameStats) {
    const double byBus = (gameStats.busStations + gameStats.busStationUpgrades / 10.0) * 1000;
    const double byTrain = (gameStats.trainStations + gameStats.trainStationUpgrades / 10.0) * 2000;
    return mclamp(byBus + byTrain, 0, gameStats.residential * 0.3);
}

std::optional<BoatKind> boatKindOf(std::string_view buildingId) {
    // Must come first, because every id other than c106 falls through to yacht below.
    if (!isMarina(buildingId))
        return std::nullopt;
    return buildingId == "c106" ? BoatKind::speedboat : BoatKind::yacht;
}

int boatsPerMarina(BoatKind kind, const GameStats& gameStats) {
    const int boats = kind == BoatKind::speedboat ? 8 : 4;
    return gameStats.detail == Detail::off ? 0 : gameStats.detail == Detail::normal ? boats / 2 : boats;
}

std::optional<HelicopterKind> helicopterKindOf(std::string_view buildingId) {
    if (!isHeliport(buildingId))
        return std::nullopt;
    return buildingId == "c42"   ? HelicopterKind::civilianLarge
           : buildingId == "m32" ? HelicopterKind::military
                                 : HelicopterKind::civilianSmall;
}

} // namespace plotmere
