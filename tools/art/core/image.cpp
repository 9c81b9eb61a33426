/*
 * Paints, combines and resamples images whose colour is already multiplied by alpha, which is why
 * pixels can be added, scaled and averaged directly. Several operations go through `painted`,
 * whose callbacks take the pixel's centre as whole numbers: (3.5, 2.5) is cut to (3, 2). `cropped`
 * relies on the clipping in `draw`, and `blurred` runs `blurredAlong` twice.
 */
#include "art/core/image.hpp"

namespace art {
namespace {

// Expects an odd number of weights, the middle one belonging to the pixel itself. Neighbours
// outside the image add nothing and the rest are not scaled up, so opaque edges fade.
Image blurredAlong(const Image& image, glm::ivec2 step, const std::vector<float>& weights) {
    const int reach = int(weights.size()) / 2;
    return Image::painted(image.width(), image.height(), [&](glm::ivec2 centre) {
        Pixel sum(0);
        for (int i = -reach; i <= reach; ++i)
            if (const glm::ivec2 p = centre + step * i; image.contains(p.x, p.y))
                sum += image.at(p.x, p.y) * weights[i + reach];
        return sum;
    });
}

} // namespace

Image::Image(int width, int height, Pixel fill)
    : columns(width), rows(height), pixels(std::size_t(width) * height, fill) {}

Image Image::painted(int width, int height, const std::function<Pixel(glm::vec2)>& shade) {
    Image image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.at(x, y) = shade(glm::vec2(x, y) + 0.5F);
    return image;
}

void Image::draw(const Image& top, int left, int upper) {
    for (int y = std::max(0, upper); y < std::min(rows, upper + top.rows); ++y)
        for (int x = std::max(0, left); x < std::min(columns, left + top.columns); ++x)
            at(x, y) = over(top.at(x - left, y - upper), at(x, y));
}

// A crop from column 10 draws this image at -10. Parts of the crop beyond the image stay clear.
Image Image::cropped(int left, int upper, int width, int height) const {
    Image part(width, height);
    part.draw(*this, -left, -upper);
    return part;
}

Image Image::mirrored() const {
    return painted(columns, rows, [&](glm::ivec2 p) { return at(columns - 1 - p.x, p.y); });
}

Image Image::tinted(Rgb tint) const {
    return painted(columns, rows, [&](glm::ivec2 p) { return at(p.x, p.y) * Pixel(tint, 1); });
}

Image Image::shrunk(int factor) const {
    // Rounded up, so 5 columns shrunk by 2 give 3. A partial square is still divided by the full
    // `factor * factor`, as if its missing pixels were clear.
    Image small((columns + factor - 1) / factor, (rows + factor - 1) / factor);
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < columns; ++x)
            small.at(x / factor, y / factor) += at(x, y) / float(factor * factor);
    return small;
}

Image Image::enlarged(int factor) const {
    return painted(columns * factor, rows * factor,
                   [&](glm::ivec2 p) { return at(p.x / factor, p.y / factor); });
}

Image Image::blurred(float radius) const {
    // Beyond 2.5 deviations the weights are small enough to drop. A radius of 2 reaches 5 pixels
    // each way, 11 weights in all.
    const int reach = int(std::ceil(radius * 2.5F));
    std::vector<float> weights;
    float total = 0;
    for (int i = -reach; i <= reach; ++i)
        total += weights.emplace_back(std::exp(-float(i * i) / (2 * radius * radius)));
    // With a sum of 1, flat areas keep their value.
    for (float& weight : weights)
        weight /= total;
    return blurredAlong(blurredAlong(*this, {1, 0}, weights), {0, 1}, weights);
}

} // namespace art
