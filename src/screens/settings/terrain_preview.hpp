#pragma once

#include "city/terrain/terrain.hpp"
#include "frame/ui/display_types.hpp"

namespace plotmere {

/// A landscape as a diamond 680 by 340 before `yScale`: each tile of land in its frame of the sheet `ground`,
/// shaded by its height, over the colour of the water.
Image addTerrainPreview(const Group& parent, const Terrain& terrain, const engine::Sheet& ground,
                        double yScale);

} // namespace plotmere
