#pragma once

#include "engine/graphics/pixels.hpp"

namespace engine {

/// Eight bits of red, green, blue and alpha a pixel, not yet multiplied by the alpha, whatever form the file
/// holds them in. Nothing for a file that is damaged or larger than any picture of the game or its sites.
std::optional<Pixels> decodePng(std::string_view bytes, Checksums checksums);

/// The same through libpng alone, as every form of PNG but the game's own is read. That one has a quicker
/// way, which must read alike.
std::optional<Pixels> decodePngThroughLibpng(std::string_view bytes, Checksums checksums);

} // namespace engine
