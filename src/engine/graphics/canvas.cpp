/*
 * Renders an off-stage group into a texture on request, and separately keeps pixels in memory that
 * reach their texture only on invalidate.
 */
#include "engine/graphics/canvas.hpp"

#include "engine/graphics/display.hpp"

namespace engine {

Canvas::Canvas(Display& display, Size size, double pixelsPerPoint)
    : display(display), size(size), pixelsPerPoint(pixelsPerPoint), drawing(display.offStage().addGroup()) {
    const auto [width, height] = display.pixelSizeOf(size, pixelsPerPoint);
    // Passes the density left after rounding, not pixelsPerPoint, so that the width in points
    // holds: 10.4 points at density 1 give 10 pixels, hence 10 / 10.4.
    texture = display.textures().fromPixels(Pixels(width, height), width / size.width);
}

void Canvas::invalidate() {
    texture->update(display.capture(drawing, Bounds::around({}, size), pixelsPerPoint));
}

Picture Canvas::still() const {
    const Pixels pixels = display.capture(drawing, Bounds::around({}, size), pixelsPerPoint);
    return display.textures().fromPixels(pixels, pixels.width / size.width, Sampling::trimmed);
}

Bitmap::Bitmap(Display& display, int width, int height, Sampling sampling)
    : pixels(std::max(width, 1), std::max(height, 1)),
      texture(display.textures().fromPixels(pixels, 1, sampling)) {}

// Stores premultiplied colour, so a half-transparent white is kept as half-bright channels.
void Bitmap::setPixel(int x, int y, Colour colour) {
    if (x >= 0 && x < pixels.width && y >= 0 && y < pixels.height)
        pixels.at(x, y) = premultiplied(colour);
}

} // namespace engine
