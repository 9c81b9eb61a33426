#pragma once

#include "engine/graphics/group.hpp"

namespace engine {

/// A picture composed of display objects. Images of it share draw calls like any other, and may be part
/// of another canvas.
class Canvas {
public:
    Canvas(Display& display, Size size, double pixelsPerPoint = 1);
    ~Canvas() { drawing.remove(); }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    /// Off the screen, with its origin at the centre of the picture.
    Group content() const { return drawing; }
    /// Draws the content into the picture, now.
    void invalidate();
    /// A picture of its own of the content as it is now, for what is composed only once.
    Picture still() const;
    /// Outlives the canvas if it is kept.
    Picture picture() const { return texture; }

private:
    Display& display;
    Size size;
    double pixelsPerPoint;
    Group drawing;
    std::shared_ptr<Texture> texture;
};

/// A picture that is set pixel by pixel.
class Bitmap {
public:
    Bitmap(Display& display, int width, int height, Sampling sampling = Sampling::blocky);

    /// Positions count from 0; those outside are ignored.
    void setPixel(int x, int y, Colour colour);
    /// Shows the pixels set since the last call.
    void invalidate() { texture->update(pixels); }
    Picture picture() const { return texture; }

private:
    Pixels pixels;
    std::shared_ptr<Texture> texture;
};

} // namespace engine
