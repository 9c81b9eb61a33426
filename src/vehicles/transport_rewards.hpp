#pragma once

#include "frame/core/map_constants.hpp"

#include <optional>

namespace plotmere {

class City;
class FloatingTexts;
class Language;
struct GameStats;

enum class TransportKind { car, bus, train, ship, aeroplane };

/// The money that an arrival earns a player of that level.
double transportReward(TransportKind kind, int level);

/// Pays for the arrivals that the player sees in their own city.
class TransportRewards {
public:
    TransportRewards(const City& city, GameStats& gameStats, FloatingTexts& floatingTexts,
                     const Language& language)
        : city(city), gameStats(gameStats), floatingTexts(floatingTexts), language(language) {}

    bool paysAt(TilePos tile) const;
    /// Credits the reward and floats it over the tile.
    void animateTransportationReward(TilePos tile, TransportKind kind);

private:
    const City& city;
    GameStats& gameStats;
    FloatingTexts& floatingTexts;
    const Language& language;
    /// The level at the run's first reward sets the amounts for the whole run.
    std::optional<int> level;
};

} // namespace plotmere
