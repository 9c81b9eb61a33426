/*
 * Checks how encoded pictures become 8-bit RGBA pixels multiplied by their alpha, and how such
 * pixels are halved. The PNGs are made in memory by libpng, either from raw rows in a given form
 * or from straight RGBA pixels under a given filter, and what decodePicture gives is compared with
 * values worked out here. The tests of damaged files change or cut bytes at fixed offsets, so they
 * depend on the chunk layout of the files written here. A refusal is a result that tests false.
 */
#include "engine/graphics/pixels.hpp"

#include <gmock/gmock.h>
#include <png.h>

#include <csetjmp>
#include <cstring>
#include <zlib.h>

namespace engine {
namespace {

/// A PNG that libpng writes into `bytes`.
struct PngWriting {
    // libpng hands over its output piece by piece. The function has no captures, so it finds the
    // string through the io pointer registered here.
    PngWriting() {
        png_set_write_fn(
            png, &bytes,
            [](png_structp png, png_bytep data, size_t size) {
                static_cast<std::string*>(png_get_io_ptr(png))
                    ->append(reinterpret_cast<const char*>(data), size);
            },
            nullptr);
    }
    ~PngWriting() { png_destroy_write_struct(&png, &info); }
    // The png structure keeps the address of this object's string, and the destructor frees the
    // structure, so a copy would write into the wrong string and free twice.
    PngWriting(const PngWriting&) = delete;
    PngWriting& operator=(const PngWriting&) = delete;

    std::string bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    // Made from png, so it must stay declared after it.
    png_infop info = png_create_info_struct(png);
};

/// A file of one of the forms that PNG allows, written by libpng itself.
struct PngForm {
    const char* name;
    int colourType;
    int bitDepth;
    /// Each row as the file stores it, before filtering.
    std::vector<std::vector<std::uint8_t>> rows;
    bool isInterlaced = false;
    std::vector<png_color> palette;
    // May be shorter than the palette: PNG takes entries without an alpha as opaque.
    std::vector<png_byte> paletteAlpha;
};

std::string written(const PngForm& form) {
    PngWriting writing;
    // Copies of the pointers only; `writing` still owns both structures and frees them on every
    // return.
    const auto [png, info] = std::pair{writing.png, writing.info};
    // libpng reports an error by jumping back here, which makes the result an empty string.
    if (setjmp(png_jmpbuf(png)))
        return {};
    const int height = static_cast<int>(form.rows.size());
    // Pictures are always two pixels wide, so a row needs 8 bytes for 8-bit RGBA, 16 for 16-bit
    // RGBA and 2 for a palette or plain grey.
    png_set_IHDR(png, info, 2, height, form.bitDepth, form.colourType,
                 form.isInterlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    if (!form.palette.empty())
        png_set_PLTE(png, info, form.palette.data(), static_cast<int>(form.palette.size()));
    if (!form.paletteAlpha.empty())
        png_set_tRNS(png, info, form.paletteAlpha.data(), static_cast<int>(form.paletteAlpha.size()),
                     nullptr);
    // libpng wants an array of pointers to mutable rows, though writing without transforms leaves
    // them as they are. Array and rows must last until png_write_png returns.
    std::vector<png_bytep> rows;
    for (const auto& row : form.rows)
        rows.push_back(const_cast<png_bytep>(row.data()));
    png_set_rows(png, info, rows.data());
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    // A member is not moved out by a plain return, which would copy the string.
    return std::move(writing.bytes);
}

// Red, half-clear green, clear blue and a dark grey, as each form can hold them.
const Pixels expected = [] {
    Pixels pixels(2, 2);
    // Green 255 at alpha 128 becomes 255 * 128 / 255 = 128, and the blue vanishes with its alpha
    // of 0. Opaque colours stay as they are.
    pixels.data = {{255, 0, 0, 255}, {0, 128, 0, 128}, {0, 0, 0, 0}, {10, 20, 30, 255}};
    return pixels;
}();

TEST(Pixels, EveryFormOfPngIsReadAsColoursMultipliedByTheirAlpha) {
    // All four store the same picture. Sixteen-bit channels have their high byte first, so 10, 0
    // is 2,560 of 65,535 and comes down to 10. The palette's rows hold indices, and its fourth
    // colour has no alpha entry and is therefore opaque.
    const PngForm forms[]{
        {"rgba", PNG_COLOR_TYPE_RGBA, 8, {{255, 0, 0, 255, 0, 255, 0, 128}, {0, 0, 255, 0, 10, 20, 30, 255}}},
        {"interlaced",
         PNG_COLOR_TYPE_RGBA,
         8,
         {{255, 0, 0, 255, 0, 255, 0, 128}, {0, 0, 255, 0, 10, 20, 30, 255}},
         true},
        {"sixteen bits",
         PNG_COLOR_TYPE_RGBA,
         16,
         {{255, 255, 0, 0, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 128, 0},
          {0, 0, 0, 0, 255, 255, 0, 0, 10, 0, 20, 0, 30, 0, 255, 255}}},
        {"palette",
         PNG_COLOR_TYPE_PALETTE,
         8,
         {{0, 1}, {2, 3}},
         false,
         {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {10, 20, 30}},
         {255, 128, 0}},
    };
    for (const PngForm& form : forms)
        EXPECT_EQ(decodePicture(written(form)), expected) << form.name;

    // One row of two pixels; it also serves for the grey form, whose second pixel is clear.
    const auto opaque = [](Pixels::Data data) {
        Pixels pixels(2, 1);
        pixels.data = std::move(data);
        return pixels;
    };
    EXPECT_EQ(decodePicture(written({"grey", PNG_COLOR_TYPE_GRAY, 8, {{0, 200}}})),
              opaque({{0, 0, 0, 255}, {200, 200, 200, 255}}));
    EXPECT_EQ(decodePicture(written({"grey with alpha", PNG_COLOR_TYPE_GRAY_ALPHA, 8, {{200, 255, 200, 0}}})),
              opaque({{200, 200, 200, 255}, {0, 0, 0, 0}}));
    EXPECT_EQ(decodePicture(written({"rgb", PNG_COLOR_TYPE_RGB, 8, {{1, 2, 3, 4, 5, 6}}})),
              opaque({{1, 2, 3, 255}, {4, 5, 6, 255}}));
}

TEST(Pixels, ADamagedPngIsRefusedUnlessItsChecksumsAreSkipped) {
    const std::string whole = written({"rgba",
                                       PNG_COLOR_TYPE_RGBA,
                                       8,
                                       {{255, 0, 0, 255, 0, 255, 0, 128}, {0, 0, 255, 0, 10, 20, 30, 255}}});
    // Makes sure that the untouched file reads well, so that the refusals below come from the
    // damage.
    ASSERT_EQ(decodePicture(whole, Checksums::skipped), expected);

    // The first cut leaves only the signature, the second ends within the header of the image
    // data's chunk. The third takes off the closing chunk (12 bytes), the checksum (4) and the
    // last 4 bytes of image data. Skipping checksums does not excuse missing data.
    for (std::size_t length : {std::size_t{8}, std::size_t{40}, whole.size() - 20})
        EXPECT_FALSE(decodePicture(whole.substr(0, length), Checksums::skipped)) << length;

    // The last byte of the pixels' checksum, just before the closing chunk.
    std::string damaged = whole;
    damaged[damaged.size() - 13] ^= 1;
    EXPECT_FALSE(decodePicture(damaged));
    EXPECT_EQ(decodePicture(damaged, Checksums::skipped), expected);

    // A header that claims more pixels than any picture has is refused before room is made for them.
    std::string wide = whole;
    // The width follows the signature (8 bytes), the chunk's length (4) and its type (4).
    constexpr std::size_t widthAt = 16;
    // Big-endian 0x00100000, or 1,048,576 pixels. The header's checksum no longer fits, so
    // checksums are skipped below to leave the size as the reason for refusal.
    std::memcpy(&wide[widthAt], "\x00\x10\x00\x00", 4);
    EXPECT_FALSE(decodePicture(wide, Checksums::skipped));
}

/// Written by libpng with one filter for every row, the image data split into chunks of `chunkSize`.
std::string writtenRgba(const Pixels& straight, int filter, std::size_t chunkSize = 8192) {
    PngWriting writing;
    const auto [png, info] = std::pair{writing.png, writing.info};
    png_set_IHDR(png, info, straight.width, straight.height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Has to be set before the first row. Given PNG_ALL_FILTERS, libpng chooses a filter for each
    // row itself.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, filter);
    png_set_compression_buffer_size(png, chunkSize);
    png_write_info(png, info);
    // Hands each row over as raw bytes, which relies on Rgba being four bytes in the order r, g,
    // b, a and on a row's pixels lying side by side.
    for (int y = 0; y < straight.height; ++y)
        png_write_row(png, reinterpret_cast<png_const_bytep>(&straight.at(0, y)));
    png_write_end(png, nullptr);
    return std::move(writing.bytes);
}

TEST(Pixels, EveryFilterOfAnRgbaPngIsUndone) {
    // Gradients, few values and noise, so that each filter has work to do, sums overflow and the Paeth
    // predictor meets its ties; an odd width.
    Pixels straight(37, 23);
    for (int y = 0; y < straight.height; ++y)
        for (int x = 0; x < straight.width; ++x) {
            // The product is unsigned and wraps at 32 bits, so the noise is the same on every run.
            const auto noise = static_cast<std::uint8_t>((x * 2654435761u + y * 40503u) >> 13);
            // Alpha is 0 in the first three columns, to cover colours that must vanish, and
            // elsewhere falls from 255 in the top row to 255 - 22 * 9 = 57 in the last.
            straight.at(x, y) = {static_cast<std::uint8_t>(x * 7 + y * 3), noise,
                                 static_cast<std::uint8_t>(x * y % 5 * 40),
                                 static_cast<std::uint8_t>(x < 3 ? 0 : 255 - y * 9)};
        }
    Pixels expected = straight;
    for (Rgba& p : expected.data) {
        const auto times = [&](int channel) {
            // Adding 127 rounds to the nearest: 200 at alpha 57 gives 11,527 / 255 = 45, where the
            // exact value is 44.7.
            return static_cast<std::uint8_t>((channel * p.a + 127) / 255);
        };
        p = {times(p.r), times(p.g), times(p.b), p.a};
    }

    for (const int filter :
         {PNG_FILTER_NONE, PNG_FILTER_SUB, PNG_FILTER_UP, PNG_FILTER_AVG, PNG_FILTER_PAETH, PNG_ALL_FILTERS})
        EXPECT_EQ(decodePicture(writtenRgba(straight, filter)), expected) << filter;
    // Chunks of at most 100 bytes cut the compressed stream at arbitrary places, so the decoder
    // has to carry on from one chunk into the next.
    EXPECT_EQ(decodePicture(writtenRgba(straight, PNG_ALL_FILTERS, 100), Checksums::skipped), expected)
        << "in many chunks";
}

TEST(Pixels, ThePixelsOwnSumIsCheckedUnlessChecksumsAreSkipped) {
    Pixels straight(5, 4, {200, 100, 50, 255});
    // Small and of one colour, so that the image data fits in a single chunk, as the arithmetic
    // below needs.
    const std::string whole = writtenRgba(straight, PNG_FILTER_SUB);
    // The sum ends the image data, which ends 12 bytes before the closing chunk; its chunk's checksum
    // is made anew, so that only the sum is wrong.
    std::string damaged = whole;
    // Index just past the image data: the closing chunk's 12 bytes and this chunk's 4-byte
    // checksum follow it.
    const std::size_t dataEnd = damaged.size() - 16;
    damaged[dataEnd - 1] ^= 1;
    // The signature (8 bytes) and the header chunk (25) come first, so the image chunk's
    // big-endian length is at 33, its type at 37 and its data at 41.
    const auto length = static_cast<std::size_t>(
        static_cast<std::uint8_t>(damaged[33]) << 24 | static_cast<std::uint8_t>(damaged[34]) << 16 |
        static_cast<std::uint8_t>(damaged[35]) << 8 | static_cast<std::uint8_t>(damaged[36]));
    ASSERT_EQ(damaged.substr(37, 4), "IDAT");
    // Holds only if this chunk is the last before the closing one; otherwise the offsets would
    // point at the wrong bytes.
    ASSERT_EQ(41 + length, dataEnd);
    // A chunk's checksum covers its type and data but not its length, hence the start at 37 and
    // the 4 extra bytes.
    const uLong sum = crc32(0, reinterpret_cast<const Bytef*>(&damaged[37]), static_cast<uInt>(4 + length));
    for (int i = 0; i < 4; ++i)
        damaged[dataEnd + i] = static_cast<char>(sum >> (24 - 8 * i));

    EXPECT_EQ(decodePicture(whole), Pixels(5, 4, {200, 100, 50, 255}));
    EXPECT_FALSE(decodePicture(damaged));
    EXPECT_EQ(decodePicture(damaged, Checksums::skipped), Pixels(5, 4, {200, 100, 50, 255}));
}

// The first three bytes are those of a JPEG and the rest is an SVG drawing. The leading bytes
// alone must settle the kind of picture, with no other decoder tried after the JPEG one fails.
TEST(Pixels, AJpegThatCannotBeReadIsRefusedWhateverElseItHolds) {
    // SDL_image's own choice of decoder would take this for a drawing.
    EXPECT_FALSE(decodePicture("\xFF\xD8\xFF<svg xmlns='http://www.w3.org/2000/svg' width='4' height='4'>"
                               "<rect width='4' height='4' fill='red'/></svg>"));
}

TEST(Pixels, AJpegIsRefusedBeforeItsPixelsWhenItsHeaderClaimsMoreThanAnyPictureHas) {
    const std::string whole = encodeJpeg(Pixels(23, 11, {200, 100, 50, 255}));
    ASSERT_TRUE(decodePicture(whole));
    // Marks the baseline frame header. After the two marker bytes come a length (2), the precision
    // (1), the height (2) and the width (2), so the width is at 7 and 8. 0x4E20 is 20,000.
    const std::size_t frame = whole.find("\xFF\xC0");
    ASSERT_NE(frame, std::string::npos);
    std::string wide = whole;
    // 20,000 pixels across.
    wide[frame + 7] = '\x4E';
    wide[frame + 8] = '\x20';
    EXPECT_FALSE(decodePicture(wide));
    // Cut before the frame header, the file never states its size.
    EXPECT_FALSE(decodePicture(whole.substr(0, frame)));
}

TEST(Pixels, APngOfMorePixelsThanAnyPictureHasIsRefused) {
    // Black, which packs small: 4,097 pixels a side make a file of some 70 kB and 64 MiB of pixels.
    PngWriting writing;
    const auto [png, info] = std::pair{writing.png, writing.info};
    // One more than 4,096, so the picture has 16,785,409 pixels. The file is otherwise valid,
    // which leaves its size as the reason for refusal.
    constexpr int side = 4097;
    png_set_IHDR(png, info, side, side, 8, PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, 1);
    png_write_info(png, info);
    std::vector<png_byte> row(side);
    for (int y = 0; y < side; ++y)
        png_write_row(png, row.data());
    png_write_end(png, nullptr);
    EXPECT_FALSE(decodePicture(writing.bytes));
}

TEST(Pixels, HalvingTakesTheMeanOfEachFourPixelsAndRepeatsAnOddEdge) {
    // Even and odd sides, a side of a single pixel, and rows of different lengths.
    for (const auto& [width, height] : {std::pair{6, 4}, {7, 5}, {1, 3}, {38, 3}, {37, 6}}) {
        Pixels pixels(width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const auto noise = static_cast<std::uint8_t>((x * 2654435761u + y * 40503u) >> 11);
                pixels.at(x, y) = {noise, static_cast<std::uint8_t>(255 - noise),
                                   static_cast<std::uint8_t>(x * 50),
                                   static_cast<std::uint8_t>(y % 2 ? 255 : 1)};
            }
        const Pixels half = pixels.halved();
        // An odd side rounds down, so 7 by 5 becomes 3 by 2, but no side goes below 1, so 1 by 3
        // stays 1 wide.
        ASSERT_EQ(half.width, std::max(width / 2, 1));
        ASSERT_EQ(half.height, std::max(height / 2, 1));
        for (int y = 0; y < half.height; ++y)
            for (int x = 0; x < half.width; ++x) {
                // The clamp acts only on a side of one pixel, whose column or row then counts
                // twice. With a width of 7 the last x is 2, which reads columns 4 and 5, and
                // column 6 plays no part.
                const int right = std::min(2 * x + 1, width - 1);
                const int below = std::min(2 * y + 1, height - 1);
                // Adding 2 before dividing by 4 rounds to the nearest, halves upwards: a sum of 6
                // gives 2. The sum is an int, so four channels of 255 do not overflow.
                const auto mean = [&](std::uint8_t Rgba::*channel) {
                    return (pixels.at(2 * x, 2 * y).*channel + pixels.at(right, 2 * y).*channel +
                            pixels.at(2 * x, below).*channel + pixels.at(right, below).*channel + 2) /
                           4;
                };
                const Rgba got = half.at(x, y);
                EXPECT_EQ(got, (Rgba{static_cast<std::uint8_t>(mean(&Rgba::r)),
                                     static_cast<std::uint8_t>(mean(&Rgba::g)),
                                     static_cast<std::uint8_t>(mean(&Rgba::b)),
                                     static_cast<std::uint8_t>(mean(&Rgba::a))}))
                    << width << "x" << height << " at " << x << ", " << y;
            }
    }
}

} // namespace
} // namespace engine
