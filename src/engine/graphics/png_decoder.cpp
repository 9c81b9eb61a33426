#include "engine/graphics/png_decoder.hpp"

#include <libdeflate.h>
#include <png.h>

#include <csetjmp>
#include <cstring>
#include <memory>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {
namespace {

/// libpng leaves a fault by a long jump to where its reading began. Each stage of the reading is therefore a
/// function of its own that holds nothing with a destructor, which the jump would pass over.
struct PngReader {
    explicit PngReader(std::string_view bytes) : left(bytes) {
        png = png_create_read_struct(
            PNG_LIBPNG_VER_STRING, nullptr, [](png_structp png, png_const_charp) { png_longjmp(png, 1); },
            [](png_structp, png_const_charp) {});
        info = png ? png_create_info_struct(png) : nullptr;
    }
    ~PngReader() { png_destroy_read_struct(&png, &info, nullptr); }
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;

    /// Into eight bits of red, green, blue and alpha a pixel, whatever the file holds.
    bool readHeader(Checksums checksums, int& width, int& height) {
        if (!info)
            return false;
        if (setjmp(png_jmpbuf(png)))
            return false;
        png_set_read_fn(png, this, [](png_structp png, png_bytep into, size_t size) {
            auto& self = *static_cast<PngReader*>(png_get_io_ptr(png));
            if (size > self.left.size())
                png_error(png, "the file ends early");
            std::memcpy(into, self.left.data(), size);
            self.left.remove_prefix(size);
        });
        // A file larger than any picture is refused before its pixels are made room for.
        png_set_user_limits(png, maxPictureSide, maxPictureSide);
        if (checksums == Checksums::skipped) {
            png_set_crc_action(png, PNG_CRC_QUIET_USE, PNG_CRC_QUIET_USE);
            png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
        }
        png_read_info(png, info);
        png_set_expand(png);
        png_set_strip_16(png);
        png_set_gray_to_rgb(png);
        png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
        png_set_interlace_handling(png);
        png_read_update_info(png, info);
        width = static_cast<int>(png_get_image_width(png, info));
        height = static_cast<int>(png_get_image_height(png, info));
        return png_get_rowbytes(png, info) == static_cast<size_t>(width) * sizeof(Rgba) &&
               isWithinPictureLimits(width, height);
    }

    bool readRows(png_bytepp rows) {
        if (setjmp(png_jmpbuf(png)))
            return false;
        png_read_image(png, rows);
        return true;
    }

    png_structp png = nullptr;
    png_infop info = nullptr;
    std::string_view left;
};

// The game's own pictures are all of one form: eight bits of red, green, blue and alpha, not interlaced.
// Those are read without libpng, which inflates the image data row by row through zlib and takes more than
// twice as long: libdeflate inflates it whole, and the rows are then unfiltered here, a pixel at a time.

constexpr std::string_view signature{"\x89PNG\r\n\x1a\n", 8};
constexpr std::size_t bytesPerPixel = sizeof(Rgba);
static_assert(bytesPerPixel == 4);

std::uint32_t bigEndian(std::string_view bytes) {
    std::uint32_t value = 0;
    for (const char byte : bytes.substr(0, 4))
        value = value << 8 | static_cast<std::uint8_t>(byte);
    return value;
}

struct Chunk {
    std::string_view type;
    std::string_view data;
};

/// The chunks of a file after its signature, one by one.
class Chunks {
public:
    Chunks(std::string_view bytes, Checksums checksums)
        : left(bytes.substr(std::min(bytes.size(), signature.size()))), checksums(checksums) {}

    /// Nothing at the end of the file, at a chunk that the file cuts off, or at a damaged chunk that the
    /// picture needs. A damaged chunk that it can do without is passed over, as libpng does.
    std::optional<Chunk> next() {
        while (left.size() >= 12) {
            const std::uint32_t length = bigEndian(left);
            if (length > left.size() - 12)
                return std::nullopt;
            const std::string_view typed = left.substr(4, 4 + std::size_t{length});
            const std::uint32_t sum = bigEndian(left.substr(8 + std::size_t{length}));
            left.remove_prefix(12 + std::size_t{length});
            const Chunk chunk{typed.substr(0, 4), typed.substr(4)};
            if (checksums == Checksums::skipped || libdeflate_crc32(0, typed.data(), typed.size()) == sum)
                return chunk;
            // The case of a type's first letter tells whether a decoder may ignore the chunk.
            if (const bool isCritical = (chunk.type[0] & 0x20) == 0; isCritical)
                return std::nullopt;
        }
        return std::nullopt;
    }

private:
    std::string_view left;
    Checksums checksums;
};

struct Header {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    bool isPlainRgba = false;
};

std::optional<Header> headerOf(const std::optional<Chunk>& chunk) {
    if (!chunk || chunk->type != "IHDR" || chunk->data.size() != 13)
        return std::nullopt;
    const std::string_view data = chunk->data;
    // Bit depth 8 and colour type 6, the standard compression and filtering, and no interlacing.
    return Header{bigEndian(data), bigEndian(data.substr(4)),
                  data.substr(8) == std::string_view("\x08\x06\0\0\0", 5)};
}

/// Into exactly `size` bytes.
bool inflateWhole(std::string_view data, std::uint8_t* into, std::size_t size, Checksums checksums) {
    const std::unique_ptr<libdeflate_decompressor, decltype(&libdeflate_free_decompressor)> inflater(
        libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
    if (!inflater)
        return false;
    if (checksums == Checksums::checked)
        return libdeflate_zlib_decompress(inflater.get(), data.data(), data.size(), into, size, nullptr) ==
               LIBDEFLATE_SUCCESS;
    // The stream's own header, read without the sum at its end.
    if (data.size() < 2)
        return false;
    const auto method = static_cast<std::uint8_t>(data[0]);
    const auto flags = static_cast<std::uint8_t>(data[1]);
    const bool isDeflate = (method & 0x0F) == 8 && method >> 4 <= 7 && (method << 8 | flags) % 31 == 0;
    const bool hasDictionary = (flags & 0x20) != 0;
    return isDeflate && !hasDictionary &&
           libdeflate_deflate_decompress(inflater.get(), data.data() + 2, data.size() - 2, into, size,
                                         nullptr) == LIBDEFLATE_SUCCESS;
}

std::uint32_t load(const std::uint8_t* bytes) {
    std::uint32_t value = 0;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

void store(std::uint8_t* bytes, std::uint32_t value) {
    std::memcpy(bytes, &value, sizeof value);
}

/// Byte by byte, the sum modulo 256.
std::uint32_t addBytes(std::uint32_t a, std::uint32_t b) {
    return ((a & 0x7F7F7F7Fu) + (b & 0x7F7F7F7Fu)) ^ ((a ^ b) & 0x80808080u);
}

#if !defined(__SSE2__)
/// Byte by byte, the mean rounded down.
std::uint32_t meanOfBytes(std::uint32_t a, std::uint32_t b) {
    return (a & b) + (((a ^ b) & 0xFEFEFEFEu) >> 1);
}
#endif

#if !defined(__SSE2__)
/// Of the pixel to the left, the one above and the one above that, whichever is nearest to their sum less
/// the last, with ties going to them in that order.
std::uint8_t paethPredictor(int left, int above, int aboveLeft) {
    const int toLeft = std::abs(above - aboveLeft);
    const int toAbove = std::abs(left - aboveLeft);
    const int toAboveLeft = std::abs(left + above - 2 * aboveLeft);
    return static_cast<std::uint8_t>(toLeft <= toAbove && toLeft <= toAboveLeft ? left
                                     : toAbove <= toAboveLeft                   ? above
                                                                                : aboveLeft);
}

#endif

void unfilterPaeth(const std::uint8_t* in, const std::uint8_t* prior, std::uint8_t* out, std::size_t size) {
#if defined(__SSE2__)
    // The four bytes of a pixel at once, in 16-bit lanes.
    const __m128i zero = _mm_setzero_si128();
    const auto widened = [&](const std::uint8_t* bytes) {
        return _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(load(bytes))), zero);
    };
    const auto magnitude = [&](__m128i value) { return _mm_max_epi16(value, _mm_sub_epi16(zero, value)); };
    const auto choose = [](__m128i mask, __m128i chosen, __m128i other) {
        return _mm_or_si128(_mm_and_si128(mask, chosen), _mm_andnot_si128(mask, other));
    };
    __m128i left = zero;
    __m128i aboveLeft = zero;
    for (std::size_t x = 0; x < size; x += bytesPerPixel) {
        const __m128i above = widened(prior + x);
        const __m128i fromAbove = _mm_sub_epi16(above, aboveLeft);
        const __m128i fromLeft = _mm_sub_epi16(left, aboveLeft);
        const __m128i toLeft = magnitude(fromAbove);
        const __m128i toAbove = magnitude(fromLeft);
        const __m128i toAboveLeft = magnitude(_mm_add_epi16(fromAbove, fromLeft));
        const __m128i nearest = _mm_min_epi16(_mm_min_epi16(toLeft, toAbove), toAboveLeft);
        const __m128i predicted = choose(_mm_cmpeq_epi16(nearest, toLeft), left,
                                         choose(_mm_cmpeq_epi16(nearest, toAbove), above, aboveLeft));
        const __m128i pixel = _mm_add_epi8(_mm_packus_epi16(predicted, predicted),
                                           _mm_cvtsi32_si128(static_cast<int>(load(in + x))));
        store(out + x, static_cast<std::uint32_t>(_mm_cvtsi128_si32(pixel)));
        left = _mm_unpacklo_epi8(pixel, zero);
        aboveLeft = above;
    }
#else
    for (std::size_t x = 0; x < size; ++x) {
        const bool isFirst = x < bytesPerPixel;
        out[x] =
            static_cast<std::uint8_t>(in[x] + paethPredictor(isFirst ? 0 : out[x - bytesPerPixel], prior[x],
                                                             isFirst ? 0 : prior[x - bytesPerPixel]));
    }
#endif
}

void unfilterUp(const std::uint8_t* in, const std::uint8_t* prior, std::uint8_t* out, std::size_t size) {
    std::size_t x = 0;
#if defined(__SSE2__)
    for (constexpr std::size_t block = sizeof(__m128i); x + block <= size; x += block) {
        const auto* from = reinterpret_cast<const __m128i*>(in + x);
        const auto* above = reinterpret_cast<const __m128i*>(prior + x);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x),
                         _mm_add_epi8(_mm_loadu_si128(from), _mm_loadu_si128(above)));
    }
#endif
    for (; x < size; x += bytesPerPixel)
        store(out + x, addBytes(load(in + x), load(prior + x)));
}

void unfilterAverage(const std::uint8_t* in, const std::uint8_t* prior, std::uint8_t* out, std::size_t size) {
#if defined(__SSE2__)
    // The processor's mean rounds up; the lowest bit of the two that differ takes it back down.
    const __m128i lowest = _mm_set1_epi8(1);
    __m128i left = _mm_setzero_si128();
    for (std::size_t x = 0; x < size; x += bytesPerPixel) {
        const __m128i above = _mm_cvtsi32_si128(static_cast<int>(load(prior + x)));
        const __m128i mean =
            _mm_sub_epi8(_mm_avg_epu8(left, above), _mm_and_si128(_mm_xor_si128(left, above), lowest));
        left = _mm_add_epi8(mean, _mm_cvtsi32_si128(static_cast<int>(load(in + x))));
        store(out + x, static_cast<std::uint32_t>(_mm_cvtsi128_si32(left)));
    }
#else
    std::uint32_t left = 0;
    for (std::size_t x = 0; x < size; x += bytesPerPixel)
        store(out + x, left = addBytes(load(in + x), meanOfBytes(left, load(prior + x))));
#endif
}

/// One row of `size` bytes, from the row before it as it is unfiltered already.
bool unfilter(std::uint8_t filter, const std::uint8_t* in, const std::uint8_t* prior, std::uint8_t* out,
              std::size_t size) {
    std::uint32_t left = 0;
    switch (filter) {
    case 0: std::memcpy(out, in, size); return true;
    case 1:
        for (std::size_t x = 0; x < size; x += bytesPerPixel)
            store(out + x, left = addBytes(load(in + x), left));
        return true;
    case 2: unfilterUp(in, prior, out, size); return true;
    case 3: unfilterAverage(in, prior, out, size); return true;
    case 4: unfilterPaeth(in, prior, out, size); return true;
    default: return false;
    }
}

std::optional<Pixels> decodePlainRgba(std::string_view bytes, Checksums checksums) {
    Chunks chunks(bytes, checksums);
    const std::optional<Header> header = headerOf(chunks.next());
    if (!header || !isWithinPictureLimits(header->width, header->height))
        return std::nullopt;

    // The image data, which may be split among several chunks in a row.
    std::vector<std::string_view> parts;
    for (std::optional<Chunk> chunk = chunks.next(); chunk && chunk->type != "IEND"; chunk = chunks.next()) {
        if (chunk->type == "IDAT")
            parts.push_back(chunk->data);
        else if (!parts.empty())
            break;
    }
    std::string joined;
    if (parts.size() > 1) {
        std::size_t size = 0;
        for (const std::string_view part : parts)
            size += part.size();
        joined.reserve(size);
        for (const std::string_view part : parts)
            joined += part;
    }
    const std::string_view data = parts.size() > 1 ? std::string_view(joined) : parts.empty() ? "" : parts[0];

    const std::size_t rowSize = std::size_t{header->width} * bytesPerPixel;
    // Each row begins with the number of its filter.
    const std::size_t filteredSize = (1 + rowSize) * header->height;
    const auto filtered = std::make_unique_for_overwrite<std::uint8_t[]>(filteredSize);
    if (parts.empty() || !inflateWhole(data, filtered.get(), filteredSize, checksums))
        return std::nullopt;

    Pixels pixels = Pixels::unfilled(static_cast<int>(header->width), static_cast<int>(header->height));
    auto* out = reinterpret_cast<std::uint8_t*>(pixels.data.data());
    // The first row is filtered against a row of nought.
    const std::vector<std::uint8_t> noughts(rowSize);
    const std::uint8_t* prior = noughts.data();
    for (std::size_t y = 0; y < header->height; ++y) {
        const std::uint8_t* in = &filtered[y * (1 + rowSize)];
        std::uint8_t* row = out + y * rowSize;
        if (!unfilter(in[0], in + 1, prior, row, rowSize))
            return std::nullopt;
        prior = row;
    }
    return pixels;
}

} // namespace

std::optional<Pixels> decodePngThroughLibpng(std::string_view bytes, Checksums checksums) {
    PngReader reader(bytes);
    int width = 0;
    int height = 0;
    if (!reader.readHeader(checksums, width, height))
        return std::nullopt;
    Pixels pixels = Pixels::unfilled(width, height);
    std::vector<png_bytep> rows(static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y)
        rows[y] = reinterpret_cast<png_bytep>(&pixels.at(0, y));
    if (!reader.readRows(rows.data()))
        return std::nullopt;
    return pixels;
}

std::optional<Pixels> decodePng(std::string_view bytes, Checksums checksums) {
    const std::optional<Header> header = headerOf(Chunks(bytes, Checksums::skipped).next());
    return bytes.starts_with(signature) && header && header->isPlainRgba
               ? decodePlainRgba(bytes, checksums)
               : decodePngThroughLibpng(bytes, checksums);
}

} // namespace engine
