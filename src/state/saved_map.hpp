#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plotmere {

/// A map as the map file and the data server hold it: a square of tile records, column by column.
using SavedMap = std::vector<std::vector<std::string>>;

std::string encodeMap(const SavedMap& map);
/// Nothing unless the JSON text is a square of a map's size. A cell that is not a text comes back empty.
std::optional<SavedMap> decodeMap(std::string_view jsonText);

} // namespace plotmere
