/*
 * Registers makers for the advisor, achievements and city map overlays. Nothing is built here: a
 * maker runs when its request is served, and builds a new screen from references into `base` and
 * `game`, so both must outlive the makers.
 */
#include "app/advisor_screens.hpp"

#include "app/city_game.hpp"
#include "screens/achievements/achievements_screen.hpp"
#include "screens/advisor/advisor_screen.hpp"
#include "screens/city_map/city_map_screen.hpp"

namespace plotmere {

void provideAdvisorScreens(Foundation& base, CityGame& game) {
    const ShowMeCard card{base.kit, game.overlays, game.world.pictures, game.city, base.gameStats};

    game.overlays.provide<request::CityAdvisor>([&base, card](const request::CityAdvisor&) {
        return std::make_unique<AdvisorScreen>(
            advisor::Needs{card, base.dataServer, base.host.clock, base.run.gameOnline});
    });
    // The order flag lives in the maker, starting true. The lambda is const, so a plain captured
    // bool could not be changed through it; the pointer also lets copies of the maker share one
    // flag.
    game.overlays.provide<request::CityAchievements>(
        [&game, card, sortOrder = std::make_shared<bool>(true)](const request::CityAchievements&) {
            return std::make_unique<AchievementsScreen>(
                AchievementsScreen::Needs{card, game.simulation, *sortOrder});
        });
    game.overlays.provide<request::CityMap>([&base, &game](const request::CityMap&) {
        return std::make_unique<CityMapScreen>(CityMapScreen::Needs{
            {base.kit, game.city, game.world.layers, game.world.textureBuffer, base.host.files},
            game.overlays,
            game.world.renderer,
            base.gameStats,
            {base.host.clock, base.host.log}});
    });
}

} // namespace plotmere
