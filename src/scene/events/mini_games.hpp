#pragma once

#include <string_view>

namespace plotmere {

class Camera;
class Overlays;
class Sfx;
class Traffic;
class WorldLayers;
struct GameStats;

/// Quietens the city for a mini-game, and brings it back afterwards.
class MiniGames {
public:
    struct Needs {
        const WorldLayers& layers;
        GameStats& gameStats;
        Sfx& sfx;
        Traffic& traffic;
        Camera& camera;
        Overlays& overlays;
    };

    explicit MiniGames(const Needs& needs) : use(needs) {}

    /// Chess for the building "d0", the ball game for any other. The caller closes the city's pop-ups.
    void launchMiniGame(std::string_view building);
    void returnFromMiniGame();

private:
    Needs use;
};

} // namespace plotmere
