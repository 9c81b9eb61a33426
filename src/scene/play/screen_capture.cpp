#include "scene/play/screen_capture.hpp"

#include "engine/core/files.hpp"
#include "engine/graphics/textures.hpp"
#include "frame/ui/effects.hpp"
#include "frame/ui/scene_manager.hpp"
#include "render/world/world_layers.hpp"

namespace plotmere {
namespace {

constexpr std::string_view captureFile = "sc.jpg";
/// Pixels per point. The picture is blurred, so it need not follow the window's resolution.
constexpr double resolution = 0.5;
constexpr Millis retakeDelay = 100ms;

} // namespace

ScreenCapture::ScreenCapture(const ui::Kit& kit, const WorldLayers& layers, const engine::Files& files)
    : kit(kit), layers(layers), files(files) {}

Image ScreenCapture::setScreenCapture(OnResize onResize) {
    kit.vistrel.canOverlay = false;
    const Group layer = layers.screenCaptureDisplayGroup;
    layer.cancelTweens();
    layer.clear();

    picture = layer.setAlpha(1).addImage(kit.display.textures().fromPixels(captureCity(), resolution));
    takenAt = kit.display.visibleArea().size();
    fit();
    kit.display.resized.connect(picture.scope(), [this, onResize] {
        fit();
        // Once for a whole drag of the window's edge, as the scene manager makes the overlay anew.
        retaking.cancel();
        if (onResize == OnResize::retake)
            retaking = picture.scope().after(retakeDelay, [this] { retake(); });
    });
    layers.masterDisplayGroup.setAlpha(0);
    return picture;
}

void ScreenCapture::retake() {
    picture.setPicture(kit.display.textures().fromPixels(captureCity(), resolution));
    takenAt = kit.display.visibleArea().size();
    fit();
    layers.masterDisplayGroup.setAlpha(0);
}

engine::Pixels ScreenCapture::captureCity() const {
    layers.messageDisplayGroup.clear();
    const auto showAbove = [this](bool isShown) {
        for (const Group& group : {layers.screenCaptureDisplayGroup, layers.uiDisplayGroup,
                                   layers.tutorialDisplayGroup, layers.popupDisplayGroup})
            group.setVisible(isShown);
    };
    const Bounds area = kit.display.visibleArea();
    layers.masterDisplayGroup.cancelTweens();
    layers.masterDisplayGroup.setAlpha(1);
    showAbove(false);
    const Picture sharp = kit.display.snapshot(layers.root, area, resolution);
    showAbove(true);

    // Blurred once here, so that the frames behind an overlay cost next to nothing.
    const Group easel = kit.display.offStage().addGroup();
    easel.addRect(area.centre(), area.size()).setFill(Colour::grey(0.1));
    easel.addImage(sharp).setPosition(area.centre()).setEffect(effects::blur());
    engine::Pixels blurred = kit.display.capture(easel, area, resolution);
    easel.remove();
    // Without the file the picture is only not restored after a suspension.
    std::ignore = files.write(engine::Folder::temporary, captureFile, engine::encodeJpeg(blurred));
    return blurred;
}

// Scaled evenly until it covers the screen, so that a city that cannot be taken again is cropped rather than
// squashed.
void ScreenCapture::fit() const {
    const Bounds area = kit.display.visibleArea();
    const double scale = takenAt.width > 0 && takenAt.height > 0
                             ? std::max(area.width() / takenAt.width, area.height() / takenAt.height)
                             : 1;
    picture.setPosition(area.centre()).setSize({takenAt.width * scale, takenAt.height * scale});
}

void ScreenCapture::removeScreenCapture() {
    kit.vistrel.canOverlay = true;
    layers.masterDisplayGroup.cancelTweens();
    layers.masterDisplayGroup.setAlpha(1);
    layers.screenCaptureDisplayGroup.setAlpha(0).clear();
}

void ScreenCapture::reload() const {
    if (!picture)
        return;
    if (const Picture saved = kit.display.textures().picture(engine::Folder::temporary, captureFile))
        picture.setPicture(saved);
}

} // namespace plotmere
