/*
 * Registers makers for the chess and ball game overlays. Both capture the reference parameters by
 * reference, which reaches the caller's own objects, so `base` and `overlays` must outlive the
 * makers, though not this call.
 */
#include "app/mini_game_screens.hpp"

#include "app/foundation.hpp"
#include "minigame/chess/scene/chess_scene.hpp"
#include "minigame/maze/scene/maze_scene.hpp"
#include "scene/overlay/overlays.hpp"

namespace plotmere {

void provideMiniGames(Foundation& base, Overlays& overlays) {
    overlays.provide<request::Chess>([&](const request::Chess&) {
        return std::make_unique<chess::ChessScene>(base.kit, overlays, base.host.random, base.host.clock);
    });
    overlays.provide<request::BallGame>([&](const request::BallGame&) {
        return std::make_unique<maze::MazeScene>(
            maze::MazeScene::Needs{base.kit, overlays, base.gameStats, base.recordKeeper, base.dataServer,
                                   base.sfx, base.host.files, base.host.clock, base.host.random});
    });
}

} // namespace plotmere
