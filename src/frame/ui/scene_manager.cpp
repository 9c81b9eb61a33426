/*
 * Moves between full scenes with a transition, and takes one overlay at a time through building,
 * fading in, closing and removal. A full scene keeps its view after it is left, until a purge;
 * gotoScene builds the view again when it is missing. An overlay is held here together with its
 * maker, which is called again when the window changes shape. Two unseen blockers hold touches
 * back: one over everything during a transition, one beneath the open overlay.
 */
#include "frame/ui/scene_manager.hpp"

#include "engine/graphics/display.hpp"
#include "engine/input/input.hpp"
#include "frame/ui/scene_effects.hpp"
#include "frame/ui/screen_metrics.hpp"

#include <utility>

namespace plotmere {
namespace {

Point placeOf(const ScenePose& pose) {
    return {pose.position.x * contentSize.width, pose.position.y * contentSize.height};
}

engine::Tween moveTo(const engine::Tween& tween, const ScenePose& pose) {
    return tween.position(placeOf(pose))
        .alpha(pose.alpha)
        .xScale(pose.xScale)
        .yScale(pose.yScale)
        .rotation(pose.rotation);
}

} // namespace

// addBlocker uses `stage` and `display`, so both must stay declared ahead of `sceneBlocker` in the
// class.
SceneManager::SceneManager(engine::Display& display, engine::Input& input)
    : stage(display.stage().addGroup()),
      display(display),
      sceneBlocker(addBlocker().setHitTestable(false)),
      scope(display.scheduler()) {
    input.lowMemory.connect(scope, [this] {
        // The front is the scene entered longest ago. Its view goes only when more than two are
        // loaded and it is not the one on show.
        if (!disableAutoPurge && loadedSceneMods.size() > 2 && loadedSceneMods.front() != current.scene)
            purgeScene(*loadedSceneMods.front());
    });
    // Later than the listeners that work out the new screen metrics, and once for a whole drag.
    display.resized.connect(scope, [this] {
        remaking.cancel();
        remaking = scope.after(100ms, [this] { remakeOverlay(); });
    });
}

SceneManager::~SceneManager() {
    stage.remove();
}

void SceneManager::gotoScene(std::string_view sceneName, Scene& scene, std::string_view effectName,
                             Millis time) {
    if (&scene == current.scene)
        return;
    hideOverlay();
    const SceneEffect& effect = findSceneEffect(effectName);
    // An empty name also finds crossFade, so it is the zero time that makes the change immediate.
    if (effectName.empty())
        time = 0ms;

    // An empty handle means that there is nothing to move out, and the incoming view then starts
    // at once whatever the effect.
    const Group outgoing =
        current.scene && current.scene->view.childCount() > 0 ? current.scene->view : Group();
    if (current.scene)
        current.scene->exitScene();
    current = {std::string(sceneName), &scene};
    outgoing.toFront();
    sceneBlocker.setHitTestable(true);

    if (!scene.view) {
        scene.view = stage.addGroup();
        scene.createScene();
    }
    effect.sceneAbove ? scene.view.toFront() : scene.view.toBack();
    // Raised again, as the new view may just have been put on top of it.
    sceneBlocker.toFront();
    const ScenePose& start = effect.incomingStart;
    scene.view.setVisible(false)
        .setPosition(placeOf(start))
        .setAlpha(start.alpha)
        .setScale(start.xScale, start.yScale)
        .setRotation(start.rotation);

    const auto enterNew = [this, &effect, time, outgoing] { enter(effect, time, outgoing); };
    const auto leaving =
        moveTo(outgoing.to(scope, time), effect.outgoingEnd).easing(effect.easing).delay(1ms);
    if (outgoing && !effect.concurrent)
        leaving.onComplete(enterNew);
    else
        enterNew();
}

void SceneManager::enter(const SceneEffect& effect, Millis time, const Group& outgoing) {
    Scene& scene = *current.scene;
    if (effect.hideOnOut)
        outgoing.setVisible(false);
    moveTo(scene.view.setVisible(true).to(scope, time), {})
        .easing(effect.easing)
        .onComplete([this, &scene, outgoing] {
            sceneBlocker.setHitTestable(false);
            outgoing.setVisible(false);
            // Taken out before the loop, so that a purge of everything loaded spares the new
            // scene, then put at the back as the latest entered.
            std::erase(loadedSceneMods, &scene);
            while (purgeOnSceneChange && !loadedSceneMods.empty())
                purgeScene(*loadedSceneMods.front());
            loadedSceneMods.push_back(&scene);
            scene.enterScene();
        });
}

void SceneManager::showOverlay(std::string_view sceneName, OverlayMaker make) {
    finishPendingRemoval();
    if (current.scene)
        current.scene->overlayBegan(sceneName);
    scope.after(50ms,
                [this, name = std::string(sceneName), make = std::move(make)] { setUpOverlay(name, make); });
}

void SceneManager::setUpOverlay(std::string name, const OverlayMaker& make) {
    finishPendingRemoval();
    // Nothing blocks touches until now, so a quick second tap can ask for a second overlay.
    removeScene(std::exchange(overlay, {}));
    overlayBlocker.remove();
    // Has to follow finishPendingRemoval, which can set it to true.
    canOverlay = false;

    if (!buildOverlay(std::move(name), make, nullptr))
        return;
    const Scene* entered = overlay.scene.get();
    sceneBlocker.setHitTestable(true).toFront();
    overlay.scene->view.setAlpha(0).to(scope, 100ms).alpha(1).onComplete([this, entered] {
        sceneBlocker.setHitTestable(false);
        // The overlay may have been closed or replaced during the fade; only the one that faded in
        // is entered.
        if (overlay.scene.get() == entered)
            overlay.scene->enterScene();
    });
}

bool SceneManager::buildOverlay(std::string name, const OverlayMaker& make, const Scene* previous) {
    // Recorded first: a screen that fails halfway through building itself can still be closed.
    const std::shared_ptr<Scene> scene = make();
    if (previous) {
        // What the screen has open above itself stays, and answers the one made in its place.
        scene->line = previous->line;
        // Pointing the shared line at the new scene has a second effect: removeScene, called later
        // for the old one, sees that it is no longer the latest and leaves the popups open.
        scene->line->latest = scene.get();
        scene->takeOver(*previous);
    }
    overlay = {std::move(name), scene, make};
    if (!overlayBlocker)
        overlayBlocker = addBlocker();
    scene->view = stage.addGroup();
    scene->createScene();
    // createScene may itself have closed this overlay. The local `scene` keeps the object alive
    // until this check is done.
    if (overlay.scene != scene)
        return false;
    scene->view.setPosition({}).setScale(1).setRotation(0).setVisible(true);
    return true;
}

void SceneManager::remakeOverlay() {
    if (!overlay.scene || overlay.isLeaving || !overlay.scene->isRemadeOnResize())
        return;
    // A copy, since buildOverlay overwrites `overlay` while the old scene must stay whole for
    // takeOver.
    const Overlay replaced = overlay;
    replaced.scene->exitScene();
    const bool isBuilt = buildOverlay(replaced.name, replaced.make, replaced.scene.get());
    removeScene(replaced);
    if (!isBuilt)
        return;
    sceneBlocker.setHitTestable(false);
    overlay.scene->enterScene();
}

void SceneManager::fadeOutOverlay(Millis time) {
    if (!overlay.scene)
        return;
    overlay.isLeaving = true;
    overlay.scene->view.to(time).alpha(0);
}

void SceneManager::hideOverlay(Removal removal) {
    if (!overlay.scene)
        return;
    overlayBlocker.remove();
    // Emptied before any handler runs, so a hideOverlay called from exitScene finds nothing to
    // close. `closed` keeps the scene alive for the steps below.
    const Overlay closed = std::exchange(overlay, {});
    closed.scene->exitScene();

    if (removal == Removal::now) {
        removeScene(closed);
        canOverlay = true;
    } else {
        // canOverlay is not set here: that waits for the delayed removal, or for the next
        // showOverlay if it comes sooner.
        closed.scene->view.setVisible(false);
        lingering = closed;
        lingeringRemoval = scope.after(1000ms, [this] { finishPendingRemoval(); });
    }
    sceneBlocker.setHitTestable(false);
    if (current.scene)
        current.scene->overlayEnded(closed.name);
}

void SceneManager::closeOverlays() {
    overlay = {};
    lingering = {};
}

void SceneManager::finishPendingRemoval() {
    if (!lingering.scene)
        return;
    lingeringRemoval.cancel();
    canOverlay = true;
    removeScene(std::exchange(lingering, {}));
}

void SceneManager::removeScene(Overlay removed) {
    if (!removed.scene)
        return;
    purgeScene(*removed.scene);
    removed.scene->scope.close();
    if (Scene::Line& line = *removed.scene->line; line.latest == removed.scene.get()) {
        line.latest = nullptr;
        line.scope.close();
    }
    display.scheduler().retire(std::move(removed.scene));
}

void SceneManager::purgeScene(Scene& scene) {
    std::erase(loadedSceneMods, &scene);
    if (!scene.view)
        return;
    scene.view.remove();
    // Cancelled but not closed: a purged full scene can be built again and needs its scope.
    // removeScene closes an overlay's for good.
    scene.scope.cancelAll();
}

Shape SceneManager::addBlocker() const {
    // Large enough for any window that the player may drag open meanwhile.
    const Shape blocker =
        stage.addRect(display.visibleArea().centre(), {20000, 20000}).setVisible(false).setHitTestable(true);
    engine::blockInput(blocker);
    return blocker;
}

} // namespace plotmere
