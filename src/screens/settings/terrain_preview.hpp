#pragma once

#include "city/terrain/terrain.hpp"
#include "frame/ui/display_types.hpp"

namespace plotmere {

/// A landscape as a diamond of `size`, a pixel a tile, its land in the colour of the picture `ground`.
Image addTerrainPreview(const Group& parent, const Terrain& terrain, const Picture& ground, Size size);

} // namespace plotmere
