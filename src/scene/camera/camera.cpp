/*
 * Moves the city by translating and scaling one group, `world`, whose position and scale are the
 * camera's only record of the view. Touches run through onMapTouch() to beginTouch(), moveTouch()
 * and endTouch(), which share `gesture`; a wheel turn just sets a target, which stepZoom()
 * approaches frame by frame. The end of a touch or of a wheel zoom calls keepOnMap(). A new touch,
 * a held zoom key or a jump first drops any glide and wheel zoom, so that two movements do not
 * pull at the view together.
 */
#include "scene/camera/camera.hpp"

#include "frame/core/build.hpp"
#include "frame/ui/scene_manager.hpp"
#include "render/world/renderer.hpp"
#include "render/world/view_state.hpp"
#include "render/world/world_layers.hpp"
#include "state/game_stats.hpp"

#include <algorithm>
#include <cmath>

namespace plotmere {
namespace {

constexpr double panThreshold = 5;
/// A pan that ends this soon after its last move is a flick, and glides on for as long.
constexpr Millis flickTime = 150ms;
constexpr double keyZoomStep = 0.05;
constexpr double zoomPerNotch = 1.15;
/// The share of the way to the wheel's zoom that is covered each frame.
constexpr double wheelEase = 0.3;

bool isWithin(Point offset, double across, double down) {
    return std::abs(offset.x) <= across && std::abs(offset.y) <= down;
}

Point midpoint(Point first, Point second) {
    return {std::floor((first.x + second.x) / 2), std::floor((first.y + second.y) / 2)};
}

double clampZoom(double zoom) {
    return std::clamp(zoom, Camera::minZoom, Camera::maxZoom);
}

} // namespace

Camera::Camera(const ui::Kit& kit, const WorldLayers& layers, Renderer& renderer, ViewState& view,
               const GameStats& gameStats)
    : kit(kit),
      layers(layers),
      renderer(renderer),
      view(view),
      gameStats(gameStats),
      world(layers.masterDisplayGroup),
      scope(kit.scheduler()) {}

TilePos Camera::centreTile() const {
    return layers.screenXYToGrid(kit.screen.centre());
}

void Camera::centreOn(TilePos tile, double offset) {
    const Point apart = tileCentre(centreTile()) - tileCentre(tile);
    // panBy() takes screen points, so the world distance is scaled: 100 points at zoom 0.5 make a
    // shift of 50. Counting from whole tiles leaves the centre's place within its tile as it was;
    // look() measures the exact point instead.
    const Point shift{apart.x * world.xScale(),
                      apart.y * world.yScale() + (std::abs(offset) > map::tileH / 2 ? offset : 0)};
    if (!isWithin(shift, map::tileW, map::tileH)) {
        stopMoving();
        panBy(shift);
    }
    renderer.preRender(true);
}

void Camera::look(TilePos tile, double zoom) {
    stopMoving();
    setZoom(clampZoom(zoom));
    panBy(kit.screen.centre() - layers.worldToScreen(gridToScreenXY(tile)));
    renderer.preRender(true);
}

void Camera::panBy(Point offset) {
    world.translate(offset);
}

double Camera::zoom() const {
    return world.xScale();
}

void Camera::setZoom(double zoom) {
    world.setScale(zoom, zoom * gameStats.yScaleOffset);
    zoomed.emit();
}

void Camera::zoomAt(Point fixed, double zoom) {
    // The world point has to be read before the scale changes; the pan then undoes the drift that
    // scaling about the world's origin gave it.
    const WorldPoint under = layers.screenToWorld(fixed);
    setZoom(clampZoom(zoom));
    panBy(fixed - layers.worldToScreen(under));
}

void Camera::stepZoom() {
    if (!isFree()) {
        wheelZoom.reset();
    } else if (keyZoomDirection != 0) {
        stopMoving();
        zoomAt(kit.screen.centre(), zoom() - keyZoomDirection * keyZoomStep);
    } else if (wheelZoom) {
        const auto [pointer, target] = *wheelZoom;
        // Each frame covers 0.3 of what is left, so from 1 towards 1.15 the first step reaches
        // 1.045 and the later ones keep shrinking. Within 0.002 the zoom is set to the target
        // itself, which ends the approach.
        const bool hasArrived = std::abs(target - zoom()) < 0.002;
        zoomAt(pointer, hasArrived ? target : std::lerp(zoom(), target, wheelEase));
        if (hasArrived) {
            wheelZoom.reset();
            keepOnMap();
        }
    }
}

void Camera::onWheel(const engine::WheelEvent& event) {
    if (!isFree() || gesture)
        return;
    glide.cancel();
    // A turn during a running zoom builds on its target, not on the zoom reached so far: two quick
    // turns of 1 from zoom 1 give 1.3225.
    const double from = wheelZoom ? wheelZoom->target : zoom();
    wheelZoom = {event.position, clampZoom(from * std::pow(zoomPerNotch, event.turn.y))};
}

bool Camera::isFree() const {
    return mapTouchOn && !kit.vistrel.isOverlay && kit.vistrel.canOverlay;
}

void Camera::stopMoving() {
    glide.cancel();
    wheelZoom.reset();
}

void Camera::resetTouch() {
    gesture.reset();
    world.releaseFocus();
    // The delay keeps the release of a pan from counting as a tap on a tile.
    if (view.touchMode == TouchMode::move && !touchModeReset.isActive())
        touchModeReset = scope.after(300ms, [this] { view.touchMode = TouchMode::none; });
}

void Camera::onMapTouch(TouchEvent event) {
    if (!isFree())
        return;
    event.position.y /= gameStats.yScaleOffset;
    event.start.y /= gameStats.yScaleOffset;
    if (event.phase == TouchPhase::began)
        beginTouch(event);
    else if (event.isOver())
        endTouch(event);
    else if (gesture && gesture->fingers.contains(event.id))
        moveTouch(event);
}

void Camera::beginTouch(const TouchEvent& event) {
    stopMoving();
    // A finger that comes down twice has had its release taken by something else.
    if (!gesture || gesture->fingers.contains(event.id)) {
        gesture = Gesture{event.id, event.time, event.position - world.position()};
        if (view.uiMode == UiMode::move || view.uiMode == UiMode::building)
            renderer.preRender(true);
    } else if (gesture->pinch) {
        // A third finger is not entered in `fingers`, so its moves are ignored and a pinch has
        // exactly two entries, as moveTouch() relies on.
        return;
    } else {
        const Point other = gesture->fingers.at(gesture->firstFinger);
        const double distance = (event.position - other).length();
        // pinchTo() divides by this distance, so two fingers on one point start no pinch.
        if (distance == 0)
            return;
        gesture->pinch = {distance, zoom()};
        gesture->anchor = midpoint(event.position, other) - world.position();
    }
    gesture->fingers[event.id] = event.position;
}

void Camera::moveTouch(const TouchEvent& event) {
    if (!gesture->isMoving && isWithin(event.moved(), panThreshold, panThreshold))
        return;
    gesture->isMoving = true;
    world.takeFocus(event.id);
    // A reset still pending from the last pan would switch the mode to none in the middle of this
    // one.
    touchModeReset.cancel();
    view.touchMode = TouchMode::move;

    gesture->fingers[event.id] = event.position;
    if (event.id == gesture->firstFinger)
        gesture->lastMove = event.time;
    if (gesture->pinch)
        pinchTo(gesture->fingers.begin()->second, gesture->fingers.rbegin()->second);
    else
        world.setPosition(event.position - gesture->anchor);
}

void Camera::pinchTo(Point first, Point second) {
    const double spread = (first - second).length() / gesture->pinch->distance;
    const double scale = gesture->pinch->startZoom * spread;
    if (scale <= minZoom || scale >= maxZoom)
        return;
    // The anchor was measured at the starting zoom, so it grows with the spread. Fingers that go
    // from 100 to 150 apart at zoom 1 give zoom 1.5, and an anchor of 200 becomes 300.
    world.setPosition(midpoint(first, second) - gesture->anchor * spread);
    setZoom(scale);
}

void Camera::endTouch(const TouchEvent& event) {
    if (build::isSim)
        toggleZoomOnDoubleTap(event);
    const bool isFlick = gesture && gesture->isMoving && event.time - gesture->lastMove < flickTime;
    // keepOnMap() stands first so that it runs after each touch, flick or not; a flick glides on
    // only if the centre was still on the map. A drag of 200 points adds 40.
    if (keepOnMap() && isFlick)
        glide = world.to(scope, flickTime).moveBy(event.moved() * 0.2).easing(ease::outSine);
    resetTouch();
}

void Camera::toggleZoomOnDoubleTap(const TouchEvent& event) {
    if (!isWithin(event.moved(), 10, 10))
        return;
    if (!tapDelay.isActive()) {
        // The empty task only marks time: a second tap while it is active makes the pair, and
        // cancelling it lets a third tap begin a new one.
        tapDelay = scope.after(300ms, [] {});
        return;
    }
    tapDelay.cancel();
    const TilePos tapped = layers.screenXYToGrid(event.position);
    setZoom(zoom() < maxZoom - 0.01 ? maxZoom : minZoom);
    centreOn(tapped.moved(-2, -2));
}

bool Camera::keepOnMap() {
    const TilePos centre = centreTile();
    if (map::contains(centre))
        return true;
    centreOn({std::clamp(centre.x, 1, map::maxTilesX), std::clamp(centre.y, 1, map::maxTilesY)});
    return false;
}

} // namespace plotmere
