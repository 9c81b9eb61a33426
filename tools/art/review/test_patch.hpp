#pragma once

#include "art/core/image.hpp"

#include <string>

namespace art {

/// A small map with every kind of shore and network piece, put together from the finished sheets as
/// the game does it, so that a seam or a misplaced frame shows.
Image testPatch(const std::string& assets, bool night);

} // namespace art
