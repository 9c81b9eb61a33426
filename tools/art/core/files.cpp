/*
 * Turns images into PNG and JPEG bytes in memory, turns PNG bytes back into an image, and reads
 * and writes whole files. Images hold colour multiplied by alpha while these formats get straight
 * colour, so the encoders go through `quantised`, which divides the alpha out, and `decodePng`
 * multiplies it back in. The encoders return a path with its bytes and touch no disk; `writeFile`
 * is the step that does. Failures reported by libpng or the file streams become exceptions.
 */
#include "art/core/files.hpp"

#include <fmt/core.h>
#include <png.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <jpeglib.h>
#include <memory>
#include <sstream>
#include <unistd.h>

namespace art {
namespace {

/// The straight-alpha channels `first` to `last` of every pixel, a byte each.
std::vector<std::uint8_t> quantised(const Image& image, int first, int last) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(std::size_t(image.width()) * image.height() * (last - first + 1));
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const Pixel p = image.at(x, y);
            // Dividing by a tiny alpha would blow rounding noise up into colour, so a pixel under
            // 0.002, about half of one 1/255 step, becomes wholly clear. Otherwise (0.25, 0, 0,
            // 0.5) gives a straight red of 0.5, stored as 128.
            const Pixel straight = p.a < 0.002F ? Pixel(0) : Pixel(Rgb(p) / p.a, p.a);
            for (int channel = first; channel <= last; ++channel)
                bytes.push_back(std::uint8_t(std::lround(std::clamp(straight[channel], 0.0F, 1.0F) * 255)));
        }
    return bytes;
}

std::string encodePng(const Image& image, png_uint_32 format, const std::vector<std::uint8_t>& samples) {
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = png_uint_32(image.width()),
                  .height = png_uint_32(image.height()),
                  .format = format};
    // An upper bound for the encoded size, so one write is enough; libpng then sets `size` to the
    // bytes used and the string is cut to that.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, samples.data(), 0, nullptr))
        throw std::runtime_error(png.message);
    bytes.resize(size);
    return bytes;
}

} // namespace

File pngFile(std::string path, const Image& image) {
    return {std::move(path), encodePng(image, PNG_FORMAT_RGBA, quantised(image, 0, 3))};
}

// Channel 3 alone gives one byte a pixel, which is what the grey format reads.
File maskFile(std::string path, const Image& image) {
    return {std::move(path), encodePng(image, PNG_FORMAT_GRAY, quantised(image, 3, 3))};
}

// The alpha is dropped, not blended with a background, so clear pixels come out black.
File jpegFile(std::string path, const Image& image) {
    jpeg_compress_struct jpeg{};
    jpeg_error_mgr errors{};
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&jpeg, &buffer, &size);
    jpeg.image_width = image.width();
    jpeg.image_height = image.height();
    jpeg.input_components = 3;
    jpeg.in_color_space = JCS_RGB;
    // The defaults depend on the input colour space, so this has to follow `in_color_space` and
    // come before the quality.
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, 92, TRUE);
    jpeg_start_compress(&jpeg, TRUE);
    std::vector<std::uint8_t> samples = quantised(image, 0, 2);
    for (int y = 0; y < image.height(); ++y) {
        JSAMPROW row = &samples[std::size_t(y) * image.width() * 3];
        jpeg_write_scanlines(&jpeg, &row, 1);
    }
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);
    // The library allocated `buffer` with malloc and leaves it to the caller, so it is freed here
    // even if the copy into the string throws.
    const std::unique_ptr<unsigned char, void (*)(void*)> owned(buffer, std::free);
    return {std::move(path), std::string(buffer, buffer + size)};
}

Image decodePng(const std::string& bytes) {
    png_image png{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()))
        throw std::runtime_error(png.message);
    // Set between the two calls: the first fills in the size and the file's own format, and the
    // second converts to the format asked for here.
    png.format = PNG_FORMAT_RGBA;
    std::vector<glm::vec<4, std::uint8_t>> samples(std::size_t(png.width) * png.height);
    if (!png_image_finish_read(&png, nullptr, samples.data(), 0, nullptr))
        throw std::runtime_error(png.message);
    return Image::painted(int(png.width), int(png.height), [&](glm::ivec2 p) {
        const Pixel straight = Pixel(samples[std::size_t(p.y) * png.width + p.x]) / 255.0F;
        return pixel(straight, straight.a);
    });
}

std::string readFile(const std::string& path) {
    const std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot read " + path);
    std::ostringstream bytes;
    // An empty file makes this insertion set the fail bit of `bytes`; nobody tests it, and the
    // result is an empty string.
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

void writeFile(const std::string& path, const std::string& bytes) {
    // Made absolute first, because a bare file name has an empty parent path.
    std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
    // The thread's id keeps two threads that write the same path from sharing a draft.
    const std::string draft = fmt::format("{}.{}.part", path, gettid());
    std::ofstream file(draft, std::ios::binary);
    file << bytes;
    // Closing flushes the last bytes, so a full disk shows in the check below, before the old file
    // is replaced.
    file.close();
    if (!file)
        throw std::runtime_error("cannot write " + path);
    std::filesystem::rename(draft, path);
}

} // namespace art
