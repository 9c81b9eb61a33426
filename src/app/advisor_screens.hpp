#pragma once

namespace plotmere {

struct CityGame;
struct Foundation;

/// The city advisor, the achievements and the city map.
void provideAdvisorScreens(Foundation& base, CityGame& game);

} // namespace plotmere
