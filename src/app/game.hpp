#pragma once

#include "app/foundation.hpp"
#include "app/start_up.hpp"

namespace plotmere {

/// The whole game: it owns every object and wires them together. It starts when it is made, and runs as
/// the host's scheduler steps.
class Game final : private CityStarter {
public:
    Game(const Host& host, Settings settings);
    ~Game() override;

    Foundation base;
    StartUp startUp;

private:
    void prepareCity() override;
    void enterCity() override;
};

} // namespace plotmere
