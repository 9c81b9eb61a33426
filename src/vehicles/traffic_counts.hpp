#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace plotmere {

struct GameStats;

enum class ShipKind : std::uint8_t { cargo, passenger, coastguard, military1, military2, fishing, ferry };
inline constexpr std::size_t shipKindCount = 7;

enum class BoatKind : std::uint8_t { speedboat, yacht };
enum class HelicopterKind : std::uint8_t { civilianSmall, civilianLarge, military };

/// The road vehicles that were last sent out.
struct RoadCounts {
    /// The cars and trucks that the roads can carry, and those left after public transport took its share.
    int maxCars = 0;
    int maxCarsAdjusted = 0;

    int totalCars = 0;
    int totalTrucks = 0;
    int totalBuses = 0;
    int totalSpecialCars = 0; ///< police cars, fire engines and ambulances

    bool operator==(const RoadCounts&) const = default;
};

/// What moves in the city at one moment.
struct TrafficCounts : RoadCounts {
    int totalPeople = 0;
    int totalTrains = 0;
    int totalMonorail = 0;
    int speedboats = 0;
    int yachts = 0;
    std::array<int, shipKindCount> ships{};
    int helicopters = 0;
    int aeroplanes = 0; ///< with the fly-overs and the airfields' aircraft

    int shipsOf(ShipKind kind) const { return ships[static_cast<std::size_t>(kind)]; }
    bool operator==(const TrafficCounts&) const = default;
};

/// The people who leave their cars for buses and trains: at most three in ten residents. Not rounded.
double publicTransportCapacity(const GameStats& gameStats);

/// The kind of boat that a marina sends out; nothing for any other building.
std::optional<BoatKind> boatKindOf(std::string_view buildingId);
/// At the record's animation detail.
int boatsPerMarina(BoatKind kind, const GameStats& gameStats);

/// The kind that stands on a heliport; nothing for any other building.
std::optional<HelicopterKind> helicopterKindOf(std::string_view buildingId);

} // namespace plotmere
