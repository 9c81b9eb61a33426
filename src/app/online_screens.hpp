#pragma once

#include "engine/core/scope.hpp"

namespace plotmere {

struct CityGame;
struct Foundation;

/// Provides the city information, the leaderboards and the notifications.
class OnlineScreens {
public:
    OnlineScreens(Foundation& base, CityGame& game);

private:
    engine::Scope scope;
};

} // namespace plotmere
