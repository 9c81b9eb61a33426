/*
 * Turns random relief into a landscape: heights are shaped into a mainland or an island, rivers
 * and coasts are cut into them, and flood settles what is water. The steps rewrite one grid of
 * heights in place. Flood has to come last, since it derives isWater and the shore frames from the
 * finished heights. Cutting and flooding must use the same water level, because river banks are
 * cut to just that level.
 */
#include "city/terrain/terrain.hpp"

#include "city/terrain/heights.hpp"
#include "city/terrain/outlines.hpp"
#include "city/terrain/rivers.hpp"
#include "city/terrain/shore.hpp"
#include "engine/core/random.hpp"

#include <cmath>

namespace plotmere {
namespace {

constexpr double highestGround = 0.75;

Terrain terrainFrom(const Relief& relief) {
    Terrain terrain;
    for (TilePos at : wholeMap)
        terrain[at].noise = relief.heightAt(at);
    return terrain;
}

void smooth(Terrain& terrain) {
    // Works in place, so a tile visited later already sees smoothed neighbours.
    for (TilePos at : wholeMap)
        terrain[at].noise = smoothNoise(terrain, at);
}

// The land sinks towards the corners; the more so, the higher the water stands.
void fallOff(Terrain& terrain, double waterLevel) {
    constexpr double half = map::maxTilesX / 2.0;
    // Level 0.41 gives 5 and a drop of about 0.10 at the corners; level 0.5 gives 4.1 and about
    // 0.17. Exactly firstWaterLevel, which a wizard setting of 0 also yields, gives 14 and less
    // than 0.01.
    const double gentleness = 4 + (waterLevel == firstWaterLevel ? 10 : (0.51 - waterLevel) * 10);
    for (TilePos at : wholeMap) {
        const double drop =
            std::pow((std::abs(at.x - half) / half + std::abs(at.y - half) / half) / gentleness, 2.5);
        terrain[at].noise = std::clamp(terrain[at].noise - drop, 0.0, highestGround);
    }
}

Terrain mainland(engine::Random& random, double waterLevel) {
    Terrain terrain = terrainFrom(Relief(random));
    smooth(terrain);
    fallOff(terrain, waterLevel);
    smooth(terrain);
    return terrain;
}

Terrain island(engine::Random& random) {
    constexpr double shelfHeight = 0.35, seaDepth = 0.2;
    Terrain terrain = terrainFrom(Relief(random));
    for (TilePos at : mapAndBorder)
        terrain[at].noise = map::contains(at)
                                ? std::clamp(terrain[at].noise, seaFloorHeight, highestSavedHeight)
                                : shelfHeight;
    smooth(terrain);
    // Lowered after the smoothing above, so the coast starts as a sharp step, which flood then
    // smooths once.
    for (TilePos at : seaAroundIsland(random))
        terrain[at].noise -= seaDepth;
    return terrain;
}

// A long and a short river from each edge. Opposite edges mirror `a` and `b`, the places of the long ones.
void cutEightRivers(RiverCutter& rivers, engine::Random& random, int a, int b) {
    // Also stands for the last row, so the map has to be square.
    constexpr int far = map::maxTilesX;
    for (TilePos source : {TilePos{1, a}, {far, far - a}, {b, 1}, {far - b, far}}) {
        rivers.cutRiver(source, random.between(125, 200));
        // The short river starts on the same edge, perhaps past its end: a = 20 and an offset of
        // -50 give row -30. RiverCutter passes over places off the map.
        const int offset = random.between(-50, 50);
        const bool isWestOrEast = source.x == 1 || source.x == far;
        rivers.cutRiver(isWestOrEast ? source.moved(0, offset) : source.moved(offset, 0),
                        random.between(75, 125));
    }
}

void cutWaters(Terrain& terrain, engine::Random& random, double waterLevel, Landscape kind) {
    using enum Landscape;
    constexpr int far = map::maxTilesX, extraWidth = 4;
    RiverCutter rivers(terrain, random, waterLevel, extraWidth);
    const int a = random.between(70, 130);
    const int b = random.between(70, 130);

    if (kind == normalWithRivers)
        cutEightRivers(rivers, random, a, b);
    if (kind == coast) {
        rivers.cutCoast();
        rivers.cutRiver({far, a}, random.between(150, 200));
        for (int sign : {1, -1}) {
            const int offset = sign * random.between(-40, 40);
            rivers.cutRiver({far, a + offset}, random.between(75, 125));
        }
    }
    if (kind == islandWithRivers || kind == islandsWithRivers)
        for (TilePos source : {TilePos{1, a}, {far, far - a}, {b, 1}, {far - b, far}})
            rivers.cutRiver(source, random.between(125, 200));
    if (kind == largeRiver || kind == islands || kind == islandsWithRivers)
        rivers.cutBroadRiver();
}

void flood(Terrain& terrain, double waterLevel) {
    smooth(terrain);
    // Heights are cut before the comparison, so isWater agrees with the stored height. The border
    // is included because shoreFrame looks at the neighbours of edge tiles, and the frames wait
    // for a second loop because they need isWater settled on all eight neighbours.
    for (TilePos at : mapAndBorder) {
        terrain[at].noise = cutToHundredths(terrain[at].noise);
        terrain[at].isWater = terrain[at].noise <= waterLevel;
    }
    for (TilePos at : wholeMap)
        terrain[at].index = terrain[at].isWater ? shoreFrame(terrain, at) : landFrame;
}

} // namespace

std::string_view nameOf(Landscape kind) {
    constexpr std::array<std::string_view, landscapeCount> names{
        "normal", "normal + rivers", "large river", "coast",
        "island", "island + rivers", "islands",     "islands + rivers"};
    return names.at(static_cast<std::size_t>(kind) - 1);
}

Terrain generateNewMap(engine::Random& random, std::optional<double> water, Landscape kind) {
    // A setting of 50 gives 0.45; without one the level is 0.41.
    const double waterLevel = water ? firstWaterLevel + std::clamp(*water, 0.0, 100.0) / 1000 : 0.41;
    // Relies on the four island landscapes standing last in the enum.
    Terrain terrain = kind >= Landscape::island ? island(random) : mainland(random, waterLevel);
    cutWaters(terrain, random, waterLevel, kind);
    flood(terrain, waterLevel);
    return terrain;
}

Terrain generateFirstIsland(engine::Random& random) {
    Terrain terrain = terrainFrom(Relief(random));
    fallOff(terrain, firstWaterLevel);
    smooth(terrain);
    RiverCutter rivers(terrain, random, firstWaterLevel, 0);
    const int a = random.between(20, 180);
    const int b = random.between(20, 180);
    cutEightRivers(rivers, random, a, b);
    flood(terrain, firstWaterLevel);
    return terrain;
}

} // namespace plotmere
