/*
 * Switches from the city to a mini-game and back. Launching opens the overlay, silences the city
 * and halts traffic; returning restores music and traffic and fades the layers in.
 */
#include "scene/events/mini_games.hpp"

#include "frame/ui/sfx.hpp"
#include "render/world/world_layers.hpp"
#include "scene/camera/camera.hpp"
#include "scene/overlay/overlays.hpp"
#include "state/game_stats.hpp"
#include "vehicles/traffic.hpp"

namespace plotmere {

void MiniGames::launchMiniGame(std::string_view building) {
    // Any id other than "d0" starts the ball game, the only one to call startMiniGame.
    const bool isChess = building == "d0";
    use.overlays.show(isChess ? OverlayRequest(request::Chess{}) : request::BallGame{});
    use.sfx.stopMusic();
    use.sfx.stopSounds();
    // Ends the rain for good: returnFromMiniGame does not bring it back.
    if (std::exchange(use.gameStats.raining, false))
        use.sfx.stopRain();
    use.traffic.disableAllAnimations();
    use.gameStats.minigameRunning = true;
    if (!isChess)
        use.sfx.startMiniGame();
}

void MiniGames::returnFromMiniGame() {
    const WorldLayers& layers = use.layers;
    use.sfx.stopMiniGame();
    use.sfx.startMusic();
    use.camera.resetTouch();
    use.gameStats.minigameRunning = false;
    for (const Group& layer : {layers.masterDisplayGroup, layers.uiDisplayGroup, layers.weatherDisplayGroup})
        layer.setAlpha(0).to(150ms).alpha(1);
    use.traffic.enableAllAnimations();
}

} // namespace plotmere
