#pragma once

#include "art/core/image.hpp"

#include <string>

namespace art {

/// A finished file; its path is relative to the assets folder.
struct File {
    std::string path;
    std::string bytes;
};

using Files = std::vector<File>;

/// With straight alpha.
File pngFile(std::string path, const Image& image);
/// A grey picture of the image's alpha.
File maskFile(std::string path, const Image& image);
File jpegFile(std::string path, const Image& image);

Image decodePng(const std::string& bytes);

std::string readFile(const std::string& path);
/// Makes the folders on the way. Readers see the old file or the new one, never a part of it.
void writeFile(const std::string& path, const std::string& bytes);

} // namespace art
