#pragma once

#include "city/terrain/outlines.hpp"
#include "city/terrain/terrain.hpp"

namespace plotmere {

/// Carves winding beds into a terrain's heights. They are deepest in the middle and reach the water level at
/// their banks.
class RiverCutter {
public:
    /// `extraWidth` is added to the half-width that a river has by its length, in tiles.
    RiverCutter(Terrain& terrain, engine::Random& random, double waterLevel, int extraWidth)
        : terrain(terrain), random(random), waterLevel(waterLevel), extraWidth(extraWidth) {}

    /// Inland from a tile in the map's first or last row or column, narrowing to nothing.
    void cutRiver(TilePos source, int length);
    /// From the south-west corner to the north-east one.
    void cutBroadRiver();
    /// The sea along the east edge.
    void cutCoast();

private:
    Course meander(TilePos from, TilePos to, int length, double swing, Axis shift);
    void lower(TilePos at, int offCentre, int halfWidth);
    void carveAcross(TilePos centre, Axis flow, int halfWidth);
    void openMouth(TilePos source, Axis flow, int halfWidth);

    Terrain& terrain;
    engine::Random& random;
    double waterLevel;
    int extraWidth;
};

} // namespace plotmere
