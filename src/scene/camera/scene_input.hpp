#pragma once

#include "engine/input/events.hpp"
#include "frame/ui/kit.hpp"
#include "render/meters/profiler.hpp"

namespace engine {
class Device;
}

namespace plotmere {

class Camera;
class Editing;
class Lifecycle;
class Overlays;
class WorldRendering;
struct GameStats;

/// Hands the touches, wheel turns and keys that nothing else took to the camera, the tools and the overlays,
/// and keeps the view up with the camera.
class SceneInput {
public:
    struct Needs {
        const ui::Kit& kit;
        WorldRendering& world;
        GameStats& gameStats;
        Camera& camera;
        Editing& editing;
        Overlays& overlays;
        Lifecycle& lifecycle;
        engine::Device& device;
        const engine::Clock& clock;
    };

    explicit SceneInput(const Needs& needs);

    void start();

private:
    void onLateUpdate();
    bool onDeviceKey(const engine::KeyEvent& event);
    bool onDeveloperKey(engine::Key key);
    void goBack();
    void askToQuit();
    void takeScreenshot() const;
    void addMeters();

    Needs use;
    Group meters;
    std::optional<Profiler> profiler;
    Scope scope;
};

} // namespace plotmere
