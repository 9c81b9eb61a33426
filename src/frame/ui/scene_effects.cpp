/*
 * Holds the table of transitions between full scenes and finds one by name. Small constexpr
 * helpers build the entries from a few base poses, and the finder returns a reference into the
 * table, which lasts for the whole run, so a caller may keep it while a transition plays.
 */
#include "frame/ui/scene_effects.hpp"

namespace plotmere {
namespace {

constexpr double tiny = 0.001;
constexpr ScenePose clear{.alpha = 0};
constexpr ScenePose shrunk{{0.5, 0.5}, 1, tiny, tiny};
// Moving the corner out by half a content area keeps the middle in place at twice the size: the
// point at x = 480 lands at -480 + 2 × 480 = 480.
constexpr ScenePose grown{{-0.5, -0.5}, 1, 2, 2};
constexpr ScenePose edgeOn{{0.5, 0}, 1, tiny, 1};

constexpr ScenePose faded(ScenePose pose) {
    pose.alpha = 0;
    return pose;
}

constexpr ScenePose spun(ScenePose pose) {
    pose.position = {0.5, 0.5};
    pose.rotation = -360;
    return pose;
}

constexpr SceneEffect zoom(std::string_view name, ScenePose pose) {
    return {name, pose, pose, true};
}

constexpr SceneEffect slide(std::string_view name, Point outgoingEnd, Point incomingStart) {
    return {name, {outgoingEnd}, {incomingStart}, false, true, true, ease::outQuad};
}

constexpr auto effectList = std::to_array<SceneEffect>({
    {"crossFade", clear, clear, false, true},
    {"fade", clear, clear},
    {"flip", edgeOn, edgeOn},
    {"flipFadeOutIn", faded(edgeOn), faded(edgeOn)},
    zoom("zoomOutIn", shrunk),
    zoom("zoomOutInFade", faded(shrunk)),
    zoom("zoomInOut", grown),
    zoom("zoomInOutFade", faded(grown)),
    zoom("zoomOutInRotate", spun(shrunk)),
    zoom("zoomOutInFadeRotate", spun(faded(shrunk))),
    zoom("zoomInOutRotate", spun(grown)),
    zoom("zoomInOutFadeRotate", spun(faded(grown))),
    slide("fromRight", {}, {1, 0}),
    slide("fromLeft", {}, {-1, 0}),
    slide("fromTop", {}, {0, -1}),
    slide("fromBottom", {}, {0, 1}),
    slide("slideLeft", {-1, 0}, {1, 0}),
    slide("slideRight", {1, 0}, {-1, 0}),
    slide("slideDown", {0, 1}, {0, -1}),
    slide("slideUp", {0, -1}, {0, 1}),
});

} // namespace

const SceneEffect& findSceneEffect(std::string_view name) {
    for (const SceneEffect& effect : effectList)
        if (effect.name == name)
            return effect;
    // The fallback is whichever entry stands first, so crossFade has to stay at the head of the
    // list.
    return effectList.front();
}

} // namespace plotmere
