/*
 * Grows land around an old map in passes over the whole grid. Heights come first, then smoothing,
 * then water and trees by height, and last the shores. The order matters: filling reads the
 * smoothed heights, and dressing the shore needs the water that filling has set. The list of new
 * tiles keeps water and planting decisions from starting on an old tile.
 */
#include "city/terrain/countryside.hpp"

#include "city/terrain/heights.hpp"
#include "city/terrain/shore.hpp"
#include "city/terrain/woodland.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"

namespace plotmere {
namespace {

constexpr double waterLevel = 0.41;
constexpr double treeDensity = 0.2;

void fill(City& city, TilePos at, engine::Random& random) {
    Tile& tile = city.buildings[at];
    tile.isWater = tile.noise <= waterLevel;
    if (tile.isWater) {
        if (sidesWhere([&](Direction side) { return city.buildings[step(at, side)].isWater; }) == allSides)
            tile.noise -= 0.1;
    } else if (at.x % 5 != 0 && at.y % 5 != 0 && isForestHeight(tile.noise, waterLevel) &&
               chanceComesUp(random, treeDensity)) {
        plantForestTree(city, at, waterLevel, random);
    }
}

void dressShore(City& city, TilePos at, engine::Random& random) {
    Tile& tile = city.buildings[at];
    const std::uint8_t frame = shoreFrame(city.buildings, at);
    if (frame == pondFrame)
        tile.isWater = false;
    else if (!shoreTreeFor(frame).empty() && random.between(1, 10) <= 5)
        tile.building = city.catalogue.getBuilding(shoreTreeFor(frame));
}

} // namespace

void growCountrysideAround(City& city, TileArea oldMap, engine::Random& random, const engine::Log& log) {
    std::vector<TilePos> newLand;
    const Relief relief(random);
    for (TilePos at : wholeMap) {
        if (!oldMap.contains(at)) {
            newLand.push_back(at);
            city.buildings[at].noise = relief.heightAt(at);
        }
    }

    log.print("smooth");
    // The old map's last row and column are left out of this area, so they are smoothed too: an
    // old map from 21 to 180 keeps 21 to 179.
    const TileArea untouched{oldMap.low, oldMap.high.moved(-1, -1)};
    for (int pass = 0; pass < 2; ++pass)
        for (TilePos at : wholeMap)
            if (!untouched.contains(at))
                city.buildings[at].noise = smoothNoise(city.buildings, at);

    log.print("fill new area");
    for (TilePos at : newLand)
        fill(city, at, random);

    log.print("normalise noise");
    // Records store whole hundredths, so cutting here makes the heights in play equal to those
    // read back later.
    for (TilePos at : wholeMap)
        city.buildings[at].noise = cutToHundredths(city.buildings[at].noise);

    log.print("remove 1x1 and add diagonal trees");
    for (TilePos at : newLand)
        if (city.buildings[at].isWater)
            dressShore(city, at, random);
}

} // namespace plotmere
