// A picture as the game meets it in a file that it did not make itself: decoded, or refused, never a fault.
// A PNG that both read is read as libpng reads it, checksums checked or not.

#include "engine/graphics/png_decoder.hpp"

#include <cstdio>
#include <cstdlib>

namespace {

using engine::Pixels;
using engine::Rgba;

/// Straight from libpng, then multiplied by the alpha here.
std::optional<Pixels> readByLibpng(std::string_view bytes) {
    std::optional<Pixels> pixels = engine::decodePngThroughLibpng(bytes, engine::Checksums::checked);
    if (!pixels)
        return std::nullopt;
    const auto times = [](int channel, int alpha) {
        return static_cast<std::uint8_t>((channel * alpha + 127) / 255);
    };
    for (Rgba& p : pixels->data)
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
