#pragma once

#include "frame/ui/display_types.hpp"

namespace plotmere {

struct ScenePose {
    /// In widths and heights of the content area.
    Point position;
    double alpha = 1;
    double xScale = 1;
    double yScale = 1;
    double rotation = 0;
};

/// How one full scene gives way to another. Both are at rest at the other end of their way.
struct SceneEffect {
    std::string_view name;
    ScenePose outgoingEnd;
    ScenePose incomingStart;
    /// The outgoing view is hidden as the incoming one starts.
    bool hideOnOut = false;
    /// Both move at once, instead of one after the other.
    bool concurrent = false;
    /// The incoming view lies on top.
    bool sceneAbove = false;
    engine::Easing easing = ease::linear;
};

/// "crossFade" for a name that no effect has.
const SceneEffect& findSceneEffect(std::string_view name);

} // namespace plotmere
