/*
 * Declares the scene and, in Needs, the parts that it starts and connects. They are held by
 * reference only, so forward declarations are enough here and the source file includes what it
 * calls.
 */
#pragma once

#include "frame/ui/kit.hpp"
#include "frame/ui/scene.hpp"

namespace plotmere {

class Camera;
class CityLoader;
class CityPlay;
class GameLoop;
class Hud;
class HudReadouts;
class Lifecycle;
class Notices;
class OverlayOutcomes;
class RewardedAdverts;
class SceneInput;
class TimedEvents;
class Traffic;
class VisitPoll;
class WorldLayers;
struct GameStats;
struct RunState;

/// The one full scene of the game. It sets its parts going, and is never left.
class CityScene final : public Scene {
public:
    static constexpr std::string_view name = "level";

    struct Needs {
        const ui::Kit& kit;
        const GameStats& gameStats;
        const RunState& run;
        const WorldLayers& layers;
        GameLoop& loop;
        CityLoader& loader;
        VisitPoll& visitPoll;
        Traffic& traffic;
        Camera& camera;
        Hud& hud;
        HudReadouts& readouts;
        Notices& notices;
        CityPlay& play;
        TimedEvents& events;
        RewardedAdverts& adverts;
        OverlayOutcomes& outcomes;
        Lifecycle& lifecycle;
        SceneInput& input;
    };

    explicit CityScene(const Needs& needs) : Scene(needs.kit.scheduler()), use(needs) {}

    void createScene() override;
    void enterScene() override;
    void overlayBegan(std::string_view sceneName) override;
    void overlayEnded(std::string_view sceneName) override;

private:
    void waitForGameData();
    void addDebugBanner() const;

    // A copy of the struct, not of the parts: they must outlive the scene. The base class takes
    // its scheduler from `needs`, since this member is not yet set when the base is constructed.
    Needs use;
};

} // namespace plotmere
