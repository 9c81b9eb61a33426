/*
 * Computes two drawing measures from a covering building, the same for all tiles sharing its base.
 */
#include "city/grid/tile_stats.hpp"

#include "city/grid/isometric.hpp"

namespace plotmere {

double TileCover::buildingZ() const {
    return depthKey(base, building->size);
}

double TileCover::buildingHeight() const {
    return building->height - building->size * map::tileH;
}

} // namespace plotmere
