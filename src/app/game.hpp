#pragma once

#include "app/foundation.hpp"
#include "app/start_up.hpp"

#include <memory>

namespace plotmere {

class OnlineScreens;
class PlayerServices;
class BuildingScreens;
struct CityGame;

/// The whole game: it owns every object and wires them together. It starts when it is made, and runs as
/// the host's scheduler steps.
class Game final : private CityStarter {
public:
    Game(const Host& host, Settings settings);
    ~Game() override;

    Foundation base;
    StartUp startUp;
    /// Null until start-up has reached the city.
    std::unique_ptr<CityGame> city;

private:
    void prepareCity() override;
    void enterCity() override;

    std::unique_ptr<BuildingScreens> buildingScreens;
    std::unique_ptr<OnlineScreens> onlineScreens;
    std::unique_ptr<PlayerServices> playerServices;
};

} // namespace plotmere
