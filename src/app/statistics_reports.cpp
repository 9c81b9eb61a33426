/*
 * Registers a maker for city statistics requests, which builds a screen from the request and the
 * game's live parts.
 */
#include "app/statistics_reports.hpp"

#include "app/city_game.hpp"
#include "screens/statistics/statistics_screen.hpp"

namespace plotmere {

// The stored maker keeps references to `base` and `game`, so both must outlive any request that
// the overlays answer with it.
void provideStatistics(Foundation& base, CityGame& game) {
    game.overlays.provide<request::CityStats>([&](const request::CityStats& request) {
        return std::make_unique<StatisticsScreen>(stats::Needs{base.kit, game.overlays, game.city,
                                                               base.gameStats, game.traffic,
                                                               game.world.pictures, game.world.graphics,
                                                               game.simulation.statistics, base.recordKeeper},
                                                  request);
    });
}

} // namespace plotmere
