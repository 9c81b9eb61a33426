#include "engine/graphics/pixels.hpp"

#include "engine/graphics/png_decoder.hpp"

#include <SDL_image.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <bit>
#include <cstring>
#include <memory>

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

std::uint8_t multiplied(int channel, int alpha) {
    return static_cast<std::uint8_t>((channel * alpha + 127) / 255);
}

std::uint8_t divided(int channel, int alpha) {
    return static_cast<std::uint8_t>(alpha == 0 ? 0 : std::min(255, (channel * 255 + alpha / 2) / alpha));
}

/// Each channel the mean of the four, a half rounded up: two channels at a time, each in 16 bits of a word.
Rgba meanOfFour(Rgba a, Rgba b, Rgba c, Rgba d) {
    constexpr std::uint32_t everyOther = 0x00FF00FFu;
    constexpr std::uint32_t halves = 0x00020002u;
    const std::uint32_t words[]{std::bit_cast<std::uint32_t>(a), std::bit_cast<std::uint32_t>(b),
                                std::bit_cast<std::uint32_t>(c), std::bit_cast<std::uint32_t>(d)};
    std::uint32_t evens = halves;
    std::uint32_t odds = halves;
    for (const std::uint32_t word : words) {
        evens += word & everyOther;
        odds += word >> 8 & everyOther;
    }
    return std::bit_cast<Rgba>((evens >> 2 & everyOther) | (odds >> 2 & everyOther) << 8);
}

/// Runs one of SDL_image's writers into memory.
template <class Save>
std::string encode(Pixels pixels, Save save) {
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(pixels.data.data(), pixels.width, pixels.height,
                                                             32, pixels.width * 4, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    std::string bytes;
    SDL_RWops sink{};
    sink.hidden.unknown.data1 = &bytes;
    sink.write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)
            ->append(static_cast<const char*>(data), size * count);
        return count;
    };
    sink.seek = [](SDL_RWops* self, Sint64, int) {
        return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
    };
    return surface && save(surface.get(), &sink) == 0 ? bytes : std::string();
}

/// The width and height of a JPEG's frame header, read without decoding. Nothing for a file that ends, or
/// begins its image data, before it.
std::optional<std::pair<int, int>> jpegSize(std::string_view bytes) {
    const auto byteAt = [&](std::size_t at) { return static_cast<std::uint8_t>(bytes[at]); };
    // Past the marker that opens the file, each marker is 0xFF and a code; most are followed by their length.
    for (std::size_t at = 2; at + 4 <= bytes.size();) {
        const std::uint8_t code = byteAt(at + 1);
        if (byteAt(at) != 0xFF || code == 0xD9 || code == 0xDA)
            return std::nullopt;
        if (code == 0xFF || code == 0x01 || (code >= 0xD0 && code <= 0xD8)) {
            at += code == 0xFF ? 1 : 2;
            continue;
        }
        const bool isFrameHeader =
            code >= 0xC0 && code <= 0xCF && code != 0xC4 && code != 0xC8 && code != 0xCC;
        if (isFrameHeader)
            return at + 9 <= bytes.size() ? std::optional(std::pair{byteAt(at + 7) << 8 | byteAt(at + 8),
                                                                    byteAt(at + 5) << 8 | byteAt(at + 6)})
                                          : std::nullopt;
        at += 2 + (std::size_t{byteAt(at + 2)} << 8 | byteAt(at + 3));
    }
    return std::nullopt;
}

std::optional<Pixels> decodeJpeg(std::string_view bytes) {
    if (const auto size = jpegSize(bytes); !size || !isWithinPictureLimits(size->first, size->second))
        return std::nullopt;
    // SDL_image's general loader would try its other decoders on a JPEG that it cannot read.
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> source(
        SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    Surface surface(source ? IMG_LoadJPG_RW(source.get()) : nullptr, SDL_FreeSurface);
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface || surface->w < 1 || surface->h < 1)
        return std::nullopt;
    Pixels pixels(surface->w, surface->h);
    for (int y = 0; y < pixels.height; ++y)
        std::memcpy(&pixels.at(0, y),
                    static_cast<const char*>(surface->pixels) + std::ptrdiff_t{y} * surface->pitch,
                    pixels.width * sizeof(Rgba));
    return pixels;
}

} // namespace

Pixels::Pixels(int width, int height, Rgba fill) : Pixels(unfilled(width, height)) {
    if (fill == Rgba{})
        std::memset(static_cast<void*>(data.data()), 0, data.size() * sizeof(Rgba));
    else
        std::fill(data.begin(), data.end(), fill);
}

Pixels Pixels::unfilled(int width, int height) {
    Pixels pixels;
    pixels.width = width;
    pixels.height = height;
    pixels.data.resize(static_cast<std::size_t>(width) * height);
    return pixels;
}

Pixels Pixels::cut(PixelRect area, PixelRect limit) const {
    Pixels result = unfilled(area.width, area.height);
    const int before = std::clamp(limit.x - area.x, 0, area.width);
    const int within = std::clamp(limit.x + limit.width - area.x, before, area.width) - before;
    for (int y = 0; y < area.height; ++y) {
        const Rgba* source = &at(0, std::clamp(area.y + y, limit.y, limit.y + limit.height - 1));
        Rgba* target = std::fill_n(&result.at(0, y), before, source[limit.x]);
        target = std::copy_n(source + area.x + before, within, target);
        std::fill_n(target, area.width - before - within, source[limit.x + limit.width - 1]);
    }
    return result;
}

Pixels Pixels::halved() const {
    Pixels result = unfilled(std::max(width / 2, 1), std::max(height / 2, 1));
    for (int y = 0; y < result.height; ++y) {
        const Rgba* upper = &at(0, 2 * y);
        const Rgba* lower = &at(0, std::min(2 * y + 1, height - 1));
        Rgba* row = &result.at(0, y);
        int x = 0;
#if defined(__SSE2__)
        // Two pixels of the result at a time, from four of each row, each channel in 16 bits.
        const __m128i zero = _mm_setzero_si128();
        for (; 2 * x + 3 < width; x += 2) {
            const __m128i above = _mm_loadu_si128(reinterpret_cast<const __m128i*>(upper + 2 * x));
            const __m128i below = _mm_loadu_si128(reinterpret_cast<const __m128i*>(lower + 2 * x));
            const __m128i first =
                _mm_add_epi16(_mm_unpacklo_epi8(above, zero), _mm_unpacklo_epi8(below, zero));
            const __m128i second =
                _mm_add_epi16(_mm_unpackhi_epi8(above, zero), _mm_unpackhi_epi8(below, zero));
            const __m128i sums =
                _mm_add_epi16(_mm_unpacklo_epi64(first, second), _mm_unpackhi_epi64(first, second));
            const __m128i means = _mm_srli_epi16(_mm_add_epi16(sums, _mm_set1_epi16(2)), 2);
            _mm_storel_epi64(reinterpret_cast<__m128i*>(row + x), _mm_packus_epi16(means, means));
        }
#endif
        for (; x < result.width; ++x) {
            const int left = 2 * x;
            const int right = std::min(left + 1, width - 1);
            row[x] = meanOfFour(upper[left], upper[right], lower[left], lower[right]);
        }
    }
    return result;
}

std::optional<Pixels> decodePicture(std::string_view bytes, Checksums checksums) {
    // Pictures also come from the web: only these two decoders may see them.
    std::optional<Pixels> pixels = bytes.starts_with("\x89PNG")        ? decodePng(bytes, checksums)
                                   : bytes.starts_with("\xFF\xD8\xFF") ? decodeJpeg(bytes)
                                                                       : std::nullopt;
    if (!pixels)
        return std::nullopt;
    // Most pixels of a picture are clear, which makes them nought, or opaque, which leaves them as they are.
    for (Rgba& p : pixels->data) {
        if (p.a == 0)
            p = {};
        else if (p.a != 255)
            p = {multiplied(p.r, p.a), multiplied(p.g, p.a), multiplied(p.b, p.a), p.a};
    }
    return pixels;
}

void prepareDecoders() {
    // Once set up, a decoder only reads SDL_image's flags of what is set up, and writes back what they hold.
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

std::string encodePng(const Pixels& pixels) {
    Pixels straight = pixels;
    for (Rgba& p : straight.data)
        if (p.a != 255)
            p = {divided(p.r, p.a), divided(p.g, p.a), divided(p.b, p.a), p.a};
    return encode(std::move(straight),
                  [](SDL_Surface* surface, SDL_RWops* sink) { return IMG_SavePNG_RW(surface, sink, 0); });
}

std::string encodeJpeg(const Pixels& pixels, int quality) {
    return encode(pixels, [quality](SDL_Surface* surface, SDL_RWops* sink) {
        return IMG_SaveJPG_RW(surface, sink, 0, quality);
    });
}

} // namespace engine
