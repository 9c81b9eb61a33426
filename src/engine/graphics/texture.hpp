#pragma once

#include "engine/core/geometry.hpp"
#include "engine/graphics/pixels.hpp"

#include <map>
#include <memory>

namespace engine {

class Atlas;
class GpuTexture;

enum class Sampling : std::uint8_t {
    /// Smooth at any size, and packed with other pictures so that they share draw calls.
    smooth,
    /// As `smooth`, but its clear margins take no memory. For images and sprites only: not for a mask, a
    /// pattern or a particle, and it cannot be updated.
    trimmed,
    /// Repeats beyond its edges.
    repeating,
    /// Shows hard-edged pixels when enlarged.
    blocky,
    /// Smooth, for a picture that is never drawn much smaller than its pixels, such as a photograph of
    /// the screen: it keeps no reduced copies, which saves a quarter of its memory.
    fullSize,
};

/// Where a picture's pixels lie in the graphics memory.
struct TextureRegion {
    const GpuTexture* texture = nullptr;
    float page = 0;
    float u0 = 0;
    float v0 = 0;
    float u1 = 1;
    float v1 = 1;
};

/// What a picture packed with others sends to the graphics memory. Making it needs no graphics device, so it
/// may be made on another thread.
struct PackedPixels {
    /// Of the whole picture.
    int width = 0;
    int height = 0;
    /// The part that is stored, from the picture's top left corner.
    PixelRect part;
    /// The part with the rest of its cell, at each mip level of the pages.
    std::vector<Pixels> levels;

    bool operator==(const PackedPixels&) const = default;
};

/// None for a picture that is not packed: one with a sampling of its own, or one too large to be worth
/// packing, which a `Texture` still packs where the atlas has room for it.
std::optional<PackedPixels> packPixels(const Pixels& pixels, PixelRect area, Sampling sampling);

/// A picture in the graphics memory. It stays valid for as long as anything shows or holds it.
class Texture {
public:
    Texture(Atlas& atlas, const Pixels& pixels, PixelRect area, double pixelsPerPoint, Sampling sampling);
    /// With the work of `packPixels` done already.
    Texture(Atlas& atlas, const PackedPixels& packed, double pixelsPerPoint, Sampling sampling);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    /// The natural size, in points.
    Size size() const { return {width / pixelsPerPoint, height / pixelsPerPoint}; }
    int pixelWidth() const { return width; }
    int pixelHeight() const { return height; }
    /// Of the whole picture. Only its `storedPart` may be sampled: other pictures lie around that.
    const TextureRegion& region() const { return where; }
    /// In shares of the width and height. The picture is clear outside it.
    const Bounds& storedPart() const { return stored; }
    bool repeats() const { return sampling == Sampling::repeating; }

    /// Replaces the pixels by others of the same size; everything that shows the picture follows.
    void update(const Pixels& pixels) { upload(pixels, pixels.whole()); }

private:
    void pack(const PackedPixels& packed);
    void upload(const Pixels& pixels, PixelRect area);

    TextureRegion where;
    Bounds stored{0, 0, 1, 1};
    Atlas& atlas;
    /// Only for a picture that is not packed.
    std::unique_ptr<GpuTexture> own;
    int slot = -1;
    int width;
    int height;
    /// The stored part's place in its page.
    PixelRect cell;
    double pixelsPerPoint;
    Sampling sampling;
};

/// Null stands for a picture that could not be loaded; an image of it draws nothing.
using Picture = std::shared_ptr<const Texture>;

/// Pictures cut from one file, by number (from 1) and, where the file has a frame table, by name.
class ImageSheet {
public:
    void add(Picture picture, const std::string& name = {});

    int frameCount() const { return static_cast<int>(frames.size()); }
    /// Null for a frame that the sheet lacks.
    const Picture& frame(int number) const;
    const Picture& frame(std::string_view name) const { return frame(getFrameIndex(name).value_or(0)); }
    std::optional<int> getFrameIndex(std::string_view name) const;
    const std::map<std::string, int, std::less<>>& frameIndex() const { return numbers; }

private:
    std::vector<Picture> frames;
    std::map<std::string, int, std::less<>> numbers;
};

/// Never null; a sheet that could not be loaded has no frames.
using Sheet = std::shared_ptr<const ImageSheet>;

/// Which parts of a picture take touches: one bit a pixel, stretched over the object that it is set on.
class HitMask {
public:
    explicit HitMask(const Pixels& pixels) { take(pixels); }
    /// From a picture file, read when the mask is first asked: most buildings are never touched. One that
    /// cannot be read takes every touch, as no mask does.
    explicit HitMask(std::string encoded) : encoded(std::move(encoded)) {}

    /// `u` and `v` run from 0 to 1 across and down.
    bool covers(double u, double v) const;

private:
    void take(const Pixels& pixels) const;

    mutable std::string encoded;
    mutable int width = 0;
    mutable int height = 0;
    mutable std::vector<bool> bits;
};

} // namespace engine
