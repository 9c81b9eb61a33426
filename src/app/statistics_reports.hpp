/*
 * Declares the call that lets the overlays open the statistics screen.
 */
#pragma once

namespace plotmere {

struct CityGame;
struct Foundation;

void provideStatistics(Foundation& base, CityGame& game);

} // namespace plotmere
