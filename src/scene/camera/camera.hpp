#pragma once

#include "engine/core/signal.hpp"
#include "engine/input/input.hpp"
#include "frame/core/map_constants.hpp"
#include "frame/ui/kit.hpp"
#include "scene/editing/editing_host.hpp"

#include <map>

namespace plotmere {

class Renderer;
class WorldLayers;
struct GameStats;
struct ViewState;

/// Moves and scales the world: by fingers, the wheel and the keys, and on the game's behalf.
class Camera final : public ToolCamera {
public:
    static constexpr double minZoom = 0.5, defaultZoom = 1, maxZoom = 2;

    Camera(const ui::Kit& kit, const WorldLayers& layers, Renderer& renderer, ViewState& view,
           const GameStats& gameStats);

    /// Brings a tile to the middle of the screen, unless it is nearly there, and redraws the view. An offset
    /// of more than half a tile puts it that many points lower.
    void centreOn(TilePos tile, double offset = 0) override;
    /// It may lie off the map.
    TilePos centreTile() const;
    /// Exactly centred, at a zoom within the limits.
    void look(TilePos tile, double zoom);
    /// By screen points.
    void panBy(Point offset);

    double zoom() const;
    /// Scales the world about its own origin, with the record's vertical squash.
    void setZoom(double zoom);
    /// Keeps what is under a point of the screen there.
    void zoomAt(Point fixed, double zoom);
    /// Told after every change of the zoom.
    engine::Signal<void()> zoomed;

    /// Forgets a half-begun gesture: for whoever takes a touch away from the map.
    void resetTouch() override;
    /// Whether the player can move the map at all.
    bool mapTouchOn = false;
    /// For the touches and wheel turns that no object took.
    void onMapTouch(TouchEvent event);
    void onWheel(const engine::WheelEvent& event);

    /// -1 zooms in for as long as it is set, 1 out.
    int keyZoomDirection = 0;
    /// One frame of the zoom by keys or wheel.
    void stepZoom();

private:
    struct Pinch {
        double distance;
        double startZoom;
    };
    /// Its points have the vertical squash taken out.
    struct Gesture {
        int firstFinger;
        Millis lastMove;
        /// From the world's origin to the first finger, or to the middle of a pinch.
        Point anchor;
        std::map<int, Point> fingers;
        std::optional<Pinch> pinch;
        bool isMoving = false;
    };
    struct WheelZoom {
        Point pointer;
        double target;
    };

    bool isFree() const;
    void beginTouch(const TouchEvent& event);
    void moveTouch(const TouchEvent& event);
    void endTouch(const TouchEvent& event);
    void pinchTo(Point first, Point second);
    void toggleZoomOnDoubleTap(const TouchEvent& event);
    /// False when the view had left the map, and has been brought back.
    bool keepOnMap();
    void stopMoving();

    const ui::Kit& kit;
    const WorldLayers& layers;
    Renderer& renderer;
    ViewState& view;
    const GameStats& gameStats;
    const Group world;
    std::optional<Gesture> gesture;
    std::optional<WheelZoom> wheelZoom;
    Task glide;
    Task touchModeReset;
    Task tapDelay;
    Scope scope;
};

} // namespace plotmere
