#pragma once

#include "frame/ui/kit.hpp"

namespace plotmere {

class WorldLayers;

/// The still, blurred picture that stands in for the city behind an overlay or a pop-up.
class ScreenCapture {
public:
    ScreenCapture(const ui::Kit& kit, const WorldLayers& layers);

    /// Freezes the city as it looks now, without anything that lies above it, and clears `canOverlay`.
    Image setScreenCapture();
    /// Brings the live city back, and sets `canOverlay`.
    void removeScreenCapture();

private:
    void fit() const;

    const ui::Kit& kit;
    const WorldLayers& layers;
    Image picture;
    Scope scope;
};

} // namespace plotmere
