#pragma once

#include "frame/ui/scene.hpp"

namespace engine {
class Input;
}

namespace plotmere {

struct SceneEffect;

/// Which overlay screen says that it is open.
enum class ActiveScene : std::uint8_t {
    none,
    addBuilding,
    addRoad,
    buildingInfo,
    cityexchange,
    cityAchievements,
    cityAdvisor,
    cityInfo,
    cityLeaderboard,
    cityMap,
    cityStats,
    cityWarehouse,
    settings,
    systemNotifications,
};

/// Shows one full scene, and one overlay at a time above it.
class SceneManager {
public:
    using OverlayMaker = std::function<std::unique_ptr<Scene>()>;

    enum class Removal : std::uint8_t {
        now,
        /// Hidden now and removed a second later: for a screen that closes under a dragging finger.
        later,
    };

    SceneManager(engine::Display& display, engine::Input& input);
    ~SceneManager();

    /// The scene must outlive its use. Without an effect the change is immediate.
    void gotoScene(std::string_view sceneName, Scene& scene, std::string_view effect = {},
                   Millis time = 500ms);

    /// The full scene is told at once; the overlay is made 50 ms later, afresh each time, and takes touches
    /// after another 100 ms. When the window changes shape, the open overlay is made afresh once more, under
    /// what it has open above itself; the full scene is not told.
    void showOverlay(std::string_view sceneName, OverlayMaker make);
    void hideOverlay(Removal removal = Removal::now);
    /// Fades the open overlay out over `time`, for a screen that closes once what it has set going is done:
    /// it stays, unseen, until it is hidden, and is not made afresh meanwhile.
    void fadeOutOverlay(Millis time);

    /// For the end of the game: destroys any overlay without telling it or the full scene.
    void closeOverlays();

    /// Empty when there is none.
    std::string_view sceneName() const { return current.name; }
    std::string_view overlayName() const { return overlay.name; }

    /// Holds the views of all scenes.
    const Group stage;

    /// The city is free for something to open above it; level-ups, income and traffic wait while it is not.
    bool canOverlay = true;
    /// Kept by the city scene.
    bool isOverlay = false;
    /// Kept by each overlay screen.
    ActiveScene activeScene = ActiveScene::none;
    /// A text entry or keypad holds the keyboard, so the city ignores the back key.
    bool isUserInput = false;

    bool disableAutoPurge = false;
    bool purgeOnSceneChange = false;

private:
    struct FullScene {
        std::string name;
        Scene* scene = nullptr;
    };
    struct Overlay {
        std::string name;
        std::shared_ptr<Scene> scene;
        OverlayMaker make;
        bool isLeaving = false;
    };

    void enter(const SceneEffect& effect, Millis time, const Group& outgoing);
    void setUpOverlay(std::string name, const OverlayMaker& make);
    /// Records a new overlay and builds its view; false when it was closed or replaced meanwhile.
    bool buildOverlay(std::string name, const OverlayMaker& make, const Scene* previous);
    void remakeOverlay();
    void finishPendingRemoval();
    void removeScene(Overlay removed);
    void purgeScene(Scene& scene);
    Shape addBlocker() const;

    engine::Display& display;
    FullScene current;
    /// In the order in which they were last entered.
    std::vector<Scene*> loadedSceneMods;
    Overlay overlay;
    Overlay lingering;
    Task lingeringRemoval;
    /// A window that is being dragged changes shape many times.
    Task remaking;
    /// Over everything while a view fades in.
    Shape sceneBlocker;
    /// Just under the overlay.
    Shape overlayBlocker;
    Scope scope;
};

} // namespace plotmere
