#pragma once

#include "engine/graphics/pixels.hpp"
#include "frame/ui/kit.hpp"

namespace engine {
class Files;
}

namespace plotmere {

class WorldLayers;

/// The still, blurred picture that stands in for the city behind an overlay or a pop-up.
class ScreenCapture {
public:
    ScreenCapture(const ui::Kit& kit, const WorldLayers& layers, const engine::Files& files);

    /// Freezes the city as it looks now, without anything that lies above it, and clears `canOverlay`.
    Image setScreenCapture();
    /// Brings the live city back, and sets `canOverlay`.
    void removeScreenCapture();
    /// After a suspension, in which a device may have dropped the picture.
    void reload() const;

private:
    engine::Pixels captureCity() const;
    void fit() const;

    const ui::Kit& kit;
    const WorldLayers& layers;
    const engine::Files& files;
    Image picture;
};

} // namespace plotmere
