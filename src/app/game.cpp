#include "app/game.hpp"

#include "app/advisor_screens.hpp"
#include "app/building_screens.hpp"
#include "app/city_game.hpp"
#include "app/mini_game_screens.hpp"
#include "app/online_screens.hpp"
#include "app/player_services.hpp"
#include "app/statistics_reports.hpp"

namespace plotmere {

Game::Game(const Host& host, Settings settings) : base(host, std::move(settings)), startUp(base, *this) {}

Game::~Game() {
    // What is on the screen, and what has been retired, refers to the objects that are about to go.
    base.vistrel.closeOverlays();
    base.host.display.stage().clear();
    base.host.display.systemLayer().clear();
    base.host.display.offStage().clear();
    base.host.display.freeRemoved();
    base.host.scheduler.abandonAll();
}

void Game::prepareCity() {
    city = std::make_unique<CityGame>(base);
    // Each family of screens gives `city->overlays` its makers here.
    provideStatistics(base, *city);
    buildingScreens = std::make_unique<BuildingScreens>(base, *city);
    playerServices = std::make_unique<PlayerServices>(base, *city);
    provideAdvisorScreens(base, *city);
    onlineScreens = std::make_unique<OnlineScreens>(base, *city);
    provideMiniGames(base, city->overlays);
}

void Game::enterCity() {
    base.vistrel.gotoScene(CityScene::name, city->scene);
}

} // namespace plotmere
