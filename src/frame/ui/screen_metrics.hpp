#pragma once

#include "engine/core/geometry.hpp"

namespace plotmere {

/// What screens are laid out for. A wider or taller window shows more around it.
constexpr engine::Size contentSize{960, 540};

/// The visible area and the places that follow from it, in content points.
struct ScreenMetrics {
    static ScreenMetrics atStartUp(engine::Bounds visible);
    /// The city scene's figures, which hold from its first layout on.
    static ScreenMetrics forCity(engine::Bounds visible);

    engine::Point centre() const { return {originX + centreX, originY + centreY}; }
    engine::Size size() const { return {W, H}; }
    engine::Bounds bounds() const { return {originX, originY, originX + W, originY + H}; }

    /// The top left corner; negative where the window shows more than the content area.
    double originX = 0;
    double originY = 0;
    double W = contentSize.width;
    double H = contentSize.height;
    /// From the origin.
    double centreX = W / 2;
    double centreY = H / 2;
    double cornerOffset = 30;

    /// Where an overlay screen puts its heading and its close button.
    double headingTextX = originX + centreX;
    double headingTextY = 20;
    double closeButtonX = originX + W - 35;
    double closeButtonY = 22;
};

} // namespace plotmere
