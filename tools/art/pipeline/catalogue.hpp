#pragma once

#include <string>
#include <vector>

namespace art {

/// What the pictures need to know of a building.
struct Row {
    std::string id;
    std::string displayName;
    std::string type;
    int width = 0; ///< In points, like the height; a picture has two pixels to the point.
    int height = 0;
    double emitterX = 0; ///< In points from the middle of the front tile.
    double emitterY = 0;
    bool isCountryFlag = false;
    bool isStaticPlane = false;

    int tiles() const { return width / 60; }
    bool isTree() const { return id.starts_with('t'); }
};

using Catalogue = std::vector<Row>;

Catalogue parseCatalogue(const std::string& text);
/// Throws when there is no such row.
const Row& rowOf(const Catalogue& catalogue, std::string_view id);

} // namespace art
