#include "city/terrain/rivers.hpp"

#include "engine/core/random.hpp"
#include "frame/core/numbers.hpp"

namespace plotmere {
namespace {

// The broad river and the coast are this long, and narrow by a tile only once in as many points.
constexpr int mapLength = map::maxTilesX;

// One point for every tile that the course advances along each of the axes in turn.
Course trace(const Course& course, std::initializer_list<Axis> axes) {
    Course points;
    for (std::size_t i = 1; i < course.size(); ++i) {
        const TilePos from = course[i - 1], to = course[i];
        for (Axis axis : axes) {
            const int advance = coordinateOn(axis, to) - coordinateOn(axis, from);
            const int steps = std::abs(advance) - 1;
            const double slope =
                divideOr(coordinateOn(across(axis), to) - coordinateOn(across(axis), from), steps);
            points.push_back(from);
            for (int k = 1; k <= steps; ++k)
                points.push_back(step(step(from, rising(axis), advance < 0 ? -k : k), rising(across(axis)),
                                      floorToInt(k * slope + 0.5)));
        }
    }
    return points;
}

// Calls `carve` with each point and the half-width there, which drops by one every `stretch` points.
template <class Carve>
void taper(const Course& points, int halfWidth, double stretch, Carve carve) {
    int sinceLastDrop = 0;
    for (TilePos point : points) {
        if (++sinceLastDrop >= stretch) {
            sinceLastDrop = 0;
            --halfWidth;
        }
        if (halfWidth <= 0)
            return;
        carve(point, halfWidth);
    }
}

Direction inlandFrom(TilePos source) {
    if (source.x == 1 || source.x == map::maxTilesX)
        return source.x == 1 ? Direction::east : Direction::west;
    return source.y == 1 ? Direction::south : Direction::north;
}

} // namespace

void RiverCutter::cutRiver(TilePos source, int length) {
    const Direction heading = inlandFrom(source);
    const Axis flow = axisOf(heading);
    const TilePos end = step(step(source, heading, length), rising(across(flow)), random.between(-100, 100));
    const int halfWidth = length / 25 + extraWidth;
    openMouth(source, flow, halfWidth);
    taper(trace(meander(source, end, length, 4, across(flow)), {flow}), halfWidth,
          divideOr(length, halfWidth), [&](TilePos point, int width) { carveAcross(point, flow, width); });
}

void RiverCutter::cutBroadRiver() {
    constexpr int halfWidth = 12;
    constexpr TilePos source{1, map::maxTilesY};
    openMouth(source, Axis::alongX, halfWidth);
    openMouth(source, Axis::alongY, halfWidth);
    const Course course = meander(source, {map::maxTilesX, 1}, mapLength, 8, Axis::alongX);
    taper(trace(course, {Axis::alongX, Axis::alongY}), halfWidth, mapLength, [&](TilePos point, int width) {
        carveAcross(point, Axis::alongX, width);
        carveAcross(point, Axis::alongY, width);
    });
}

void RiverCutter::cutCoast() {
    constexpr int halfWidth = 20, shoreX = map::maxTilesX - 10;
    const Course course = meander({shoreX, map::maxTilesY}, {shoreX, 0}, mapLength, 4, Axis::alongX);
    taper(trace(course, {Axis::alongY}), halfWidth, mapLength, [&](TilePos point, int width) {
        for (int x = point.x - width; x <= map::maxTilesX; ++x)
            lower({x, point.y}, std::max(0, point.x - x), width);
    });
}

// Longer rivers bend more often, and each round of bends is smaller than the one before.
Course RiverCutter::meander(TilePos from, TilePos to, int length, double swing, Axis shift) {
    const double rounds = length / 35.0;
    Course course{from, to};
    for (int round = 1; round <= rounds; ++round)
        course = roughen(course, floorToInt((rounds - round + 1) * swing), shift, random);
    return course;
}

void RiverCutter::lower(TilePos at, int offCentre, int halfWidth) {
    const double depth = 0.2 - static_cast<double>(offCentre) / halfWidth * 0.2;
    if (map::contains(at))
        terrain[at].noise = std::min(terrain[at].noise, waterLevel - depth * 0.75);
}

void RiverCutter::carveAcross(TilePos centre, Axis flow, int halfWidth) {
    for (int offset = -halfWidth; offset <= halfWidth; ++offset)
        lower(step(centre, rising(across(flow)), offset), std::abs(offset), halfWidth);
}

// Deepens the border where a river leaves the map, so that smoothing does not silt it up.
void RiverCutter::openMouth(TilePos source, Axis flow, int halfWidth) {
    const TilePos outside = step(source, coordinateOn(flow, source) == 1 ? falling(flow) : rising(flow));
    for (int offset = -halfWidth; offset <= halfWidth; ++offset) {
        const TilePos at = step(outside, rising(across(flow)), offset);
        if (const int place = coordinateOn(across(flow), at); place >= 1 && place < mapLength)
            terrain[at].noise = seaFloorHeight;
    }
}

} // namespace plotmere
