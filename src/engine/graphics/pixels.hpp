#pragma once

#include "engine/core/colour.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A colour as textures hold it: multiplied by its alpha.
struct Rgba {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr bool operator==(const Rgba&) const = default;
};

constexpr Rgba premultiplied(Colour colour) {
    const Colour c = colour.clamped();
    const auto byte = [](float value) { return static_cast<std::uint8_t>(value * 255.f + .499f); };
    return {byte(c.r * c.a), byte(c.g * c.a), byte(c.b * c.a), byte(c.a)};
}

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    constexpr bool operator==(const PixelRect&) const = default;
};

/// Makes room for pixels without writing them: a picture that is written whole as soon as it is made need not
/// be cleared first, which takes about as long as writing it.
template <class Value>
struct RoomOnly : std::allocator<Value> {
    template <class Other>
    struct rebind {
        using other = RoomOnly<Other>;
    };
    RoomOnly() = default;
    template <class Other>
    explicit RoomOnly(const RoomOnly<Other>&) {}

    template <class Other>
    void construct(Other*) noexcept {}
    template <class Other, class... Arguments>
    void construct(Other* place, Arguments&&... arguments) {
        ::new (static_cast<void*>(place)) Other(std::forward<Arguments>(arguments)...);
    }
};

/// A picture in memory, top row first; positions count from 0.
struct Pixels {
    using Data = std::vector<Rgba, RoomOnly<Rgba>>;

    Pixels() = default;
    Pixels(int width, int height, Rgba fill = {});
    /// For a picture that is then written whole.
    static Pixels unfilled(int width, int height);

    Rgba& at(int x, int y) { return data[static_cast<std::size_t>(y) * width + x]; }
    const Rgba& at(int x, int y) const { return data[static_cast<std::size_t>(y) * width + x]; }
    PixelRect whole() const { return {0, 0, width, height}; }

    /// A copy of `area`; where that reaches beyond `limit`, the edge of `limit` is repeated.
    Pixels cut(PixelRect area, PixelRect limit) const;
    /// Half as wide and high, each pixel the mean of four.
    Pixels halved() const;

    bool operator==(const Pixels&) const = default;

    int width = 0;
    int height = 0;
    Data data;
};

/// Larger than any picture of the game or of its sites: a file that claims more is refused before room is
/// made for its pixels.
constexpr int maxPictureSide = 16384;
/// 64 MiB of pixels.
constexpr std::int64_t maxPicturePixels = std::int64_t{1} << 24;
constexpr bool isWithinPictureLimits(std::int64_t width, std::int64_t height) {
    return width >= 1 && height >= 1 && width <= maxPictureSide && height <= maxPictureSide &&
           width * height <= maxPicturePixels;
}

/// Whether a picture's checksums are checked as it is decoded. The files that ship with the game are read
/// without, which saves a tenth of the work of decoding them.
enum class Checksums : std::uint8_t { checked, skipped };

/// Reads a PNG or JPEG file's bytes. Safe on several threads at once after `prepareDecoders`.
std::optional<Pixels> decodePicture(std::string_view bytes, Checksums checksums = Checksums::checked);
/// The decoders set themselves up at their first use, which two threads must not do at the same time: this
/// does it, on one thread, before pictures are decoded on others.
void prepareDecoders();
std::string encodePng(const Pixels& pixels);
std::string encodeJpeg(const Pixels& pixels, int quality = 90);

} // namespace engine
