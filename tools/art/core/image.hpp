#pragma once

#include "art/core/colour.hpp"

#include <functional>
#include <vector>

namespace art {

/// sRGB channels from 0 to 1, already multiplied by the alpha.
using Pixel = glm::vec4;

inline Pixel pixel(Rgb colour, float alpha = 1) {
    return {glm::clamp(colour, 0.0F, 1.0F) * alpha, alpha};
}

inline Pixel over(Pixel top, Pixel below) {
    return top + below * (1 - top.a);
}

class Image {
public:
    Image() = default;
    Image(int width, int height, Pixel fill = Pixel(0));

    /// Asks `shade` for each pixel, giving it the position of the pixel's centre.
    static Image painted(int width, int height, const std::function<Pixel(glm::vec2)>& shade);

    int width() const { return columns; }
    int height() const { return rows; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < columns && y < rows; }
    Pixel& at(int x, int y) { return pixels[std::size_t(y) * columns + x]; }
    const Pixel& at(int x, int y) const { return pixels[std::size_t(y) * columns + x]; }

    /// Lays `top` over this image with its top left corner at (left, upper).
    void draw(const Image& top, int left, int upper);

    Image cropped(int left, int upper, int width, int height) const;
    Image mirrored() const;
    Image tinted(Rgb tint) const;
    /// Each new pixel is the mean of a square of `factor` by `factor` old ones.
    Image shrunk(int factor) const;
    Image enlarged(int factor) const;
    /// A Gaussian blur; `radius` is the standard deviation in pixels.
    Image blurred(float radius) const;

private:
    int columns = 0;
    int rows = 0;
    std::vector<Pixel> pixels;
};

} // namespace art
