#pragma once

#include "art/core/sheet.hpp"

namespace art {

/// The pictures among the files of an assets folder: packed sheets frame by frame, masks left out.
/// Each is named after its file or its frame.
std::vector<Frame> picturesOf(const std::string& assets, const std::vector<std::string>& paths);

/// Pages of captioned pictures, each enlarged `zoom` times.
std::vector<Image> contactSheets(const std::vector<Frame>& pictures, Hex background, int zoom);

} // namespace art
