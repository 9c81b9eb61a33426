/*
 * Declares the call that registers the mini-games with the overlays.
 */
#pragma once

namespace plotmere {

class Overlays;
struct Foundation;

void provideMiniGames(Foundation& base, Overlays& overlays);

} // namespace plotmere
