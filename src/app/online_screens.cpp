/*
 * Registers makers for the city information, leaderboard and notifications overlays. Each opening
 * builds a new screen from references into `base` and `game`, which must outlive the makers.
 */
#include "app/online_screens.hpp"

#include "app/city_game.hpp"
#include "screens/city_info/city_info_screen.hpp"
#include "screens/leaderboards/leaderboard_screen.hpp"
#include "screens/notifications/notifications_screen.hpp"

namespace plotmere {

OnlineScreens::OnlineScreens(Foundation& base, CityGame& game) : scope(base.host.scheduler) {
    game.overlays.provide<request::CityInfo>([&base, &game](const auto&) {
        return std::make_unique<CityInfoScreen>(CityInfoScreen::Needs{
            base.kit,
            game.overlays,
            base.gameStats,
            base.run,
            game.city,
            game.simulation.tables,
            base.dataServer,
            game.visits,
            {base.host.http, base.host.files, base.host.device, base.settings.gamesListUrl}});
    });
    game.overlays.provide<request::CityLeaderboard>([&base, &game](const auto&) {
        return std::make_unique<LeaderboardScreen>(
            LeaderboardScreen::Needs{base.kit, game.overlays, base.gameStats, base.recordKeeper,
                                     base.dataServer, game.visits, base.run});
    });
    // This maker alone captures `this`, because it hands the screen the scope of this object. That
    // scope is not tied to one opening, so it is still there after the screen has closed. The
    // OnlineScreens object has to exist for as long as the request can be served.
    game.overlays.provide<request::SystemNotifications>([this, &base, &game](const auto&) {
        return std::make_unique<NotificationsScreen>(NotificationsScreen::Needs{
            base.kit, game.overlays, base.gameStats, base.dataServer, base.catalogue, game.world.pictures,
            base.contactSupport, base.host.device, base.host.clock, scope});
    });
}

} // namespace plotmere
