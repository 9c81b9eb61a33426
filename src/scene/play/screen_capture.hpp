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

    /// What becomes of the picture when the window changes.
    enum class OnResize : std::uint8_t {
        retake, ///< fitted at once, and taken again at the new size when the window has settled
        cover,  ///< fitted to cover the screen, for a city that is going and cannot be taken again
    };

    /// Freezes the city as it looks now, without anything that lies above it, and clears `canOverlay`.
    Image setScreenCapture(OnResize onResize = OnResize::retake);
    /// Brings the live city back, and sets `canOverlay`.
    void removeScreenCapture();
    /// After a suspension, in which a device may have dropped the picture.
    void reload() const;

private:
    /// The picture's pixels are replaced, so that what holds it, and its effects, stay.
    void retake();
    /// Also saved, for after a suspension.
    engine::Pixels captureCity() const;
    void fit() const;

    const ui::Kit& kit;
    const WorldLayers& layers;
    const engine::Files& files;
    Image picture;
    /// The size of the screen, in content points, when the picture was taken.
    Size takenAt;
    Task retaking;
};

} // namespace plotmere
