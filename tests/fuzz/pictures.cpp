// A picture as the game meets it in a file that it did not make itself: decoded, or refused, never a fault.
// A PNG that both read is read as libpng reads it, checksums checked or not.

#include "engine/graphics/pixels.hpp"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

using engine::Pixels;
using engine::Rgba;

struct Source {
    std::string_view left;
};

/// Straight from libpng, into eight bits of red, green, blue and alpha, then multiplied by the alpha.
struct LibpngReading {
    explicit LibpngReading(std::string_view bytes) : source{bytes} {
        png = png_create_read_struct(
            PNG_LIBPNG_VER_STRING, nullptr, [](png_structp png, png_const_charp) { png_longjmp(png, 1); },
            [](png_structp, png_const_charp) {});
        info = png ? png_create_info_struct(png) : nullptr;
    }
    ~LibpngReading() { png_destroy_read_struct(&png, &info, nullptr); }
    LibpngReading(const LibpngReading&) = delete;
    LibpngReading& operator=(const LibpngReading&) = delete;

    bool readHeader() {
        if (!info || setjmp(png_jmpbuf(png)))
            return false;
        png_set_read_fn(png, &source, [](png_structp png, png_bytep into, size_t size) {
            auto& from = *static_cast<Source*>(png_get_io_ptr(png));
            if (size > from.left.size())
                png_error(png, "the file ends early");
            std::memcpy(into, from.left.data(), size);
            from.left.remove_prefix(size);
        });
        png_set_user_limits(png, 4096, 4096);
        png_read_info(png, info);
        png_set_expand(png);
        png_set_strip_16(png);
        png_set_gray_to_rgb(png);
        png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
        png_set_interlace_handling(png);
        png_read_update_info(png, info);
        width = static_cast<int>(png_get_image_width(png, info));
        height = static_cast<int>(png_get_image_height(png, info));
        return png_get_rowbytes(png, info) == static_cast<size_t>(width) * sizeof(Rgba);
    }

    bool readRows(png_bytepp rows) {
        if (setjmp(png_jmpbuf(png)))
            return false;
        png_read_image(png, rows);
        return true;
    }

    Source source;
    png_structp png = nullptr;
    png_infop info = nullptr;
    int width = 0;
    int height = 0;
};

std::optional<Pixels> readByLibpng(std::string_view bytes) {
    LibpngReading reading(bytes);
    if (!reading.readHeader())
        return std::nullopt;
    Pixels pixels(reading.width, reading.height);
    std::vector<png_bytep> rows(static_cast<std::size_t>(pixels.height));
    for (int y = 0; y < pixels.height; ++y)
        rows[y] = reinterpret_cast<png_bytep>(&pixels.at(0, y));
    if (!reading.readRows(rows.data()))
        return std::nullopt;
    const auto times = [](int channel, int alpha) {
        return static_cast<std::uint8_t>((channel * alpha + 127) / 255);
    };
    for (Rgba& p : pixels.data)
        p = {times(p.r, p.a), times(p.g, p.a), times(p.b, p.a), p.a};
    return pixels;
}

void check(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "%s\n", what);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::optional<Pixels> checked = engine::decodePicture(bytes);
    const std::optional<Pixels> skipped = engine::decodePicture(bytes, engine::Checksums::skipped);
    for (const std::optional<Pixels>* pixels : {&checked, &skipped})
        if (*pixels)
            check((*pixels)->width > 0 && (*pixels)->height > 0 &&
                      (*pixels)->data.size() ==
                          static_cast<std::size_t>((*pixels)->width) * (*pixels)->height,
                  "a picture's size does not match its pixels");
    check(!checked || skipped == checked, "a picture whose checksums hold reads otherwise without them");
    if (!checked || !bytes.starts_with("\x89PNG"))
        return 0;
    if (const std::optional<Pixels> expected = readByLibpng(bytes))
        check(*checked == *expected, "a picture reads otherwise than libpng reads it");
    return 0;
}
