#pragma once

#include "art/core/files.hpp"

namespace art {

struct Frame {
    std::string name;
    Image image;
    double scale = 1; ///< Pixels to the point.
};

/// Packs the frames into `stem`.png and lists them, in the order given, in `stem`.json.
Files packedSheet(const std::string& stem, const std::vector<Frame>& frames);

/// The frames of a sheet that `packedSheet` made.
std::vector<Frame> unpackSheet(const std::string& png, const std::string& table);

/// Equal cells, left to right and then downwards. Empty images leave their cell clear.
Image gridSheet(const std::vector<Image>& cells, int columns);

} // namespace art
