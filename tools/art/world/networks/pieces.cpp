/*
 * Provides the shapes and the sprite framing that network pieces share. For each side in use,
 * edgesOf finds the next one clockwise, takes the edge between them from edgeFromNorth and turns
 * it into place; surfaceOf joins these edges into one polygon. This relies on each side being one
 * bit, in the order north, east, south, west.
 */
#include "art/world/networks/pieces.hpp"

#include <bit>

namespace art {
namespace {

/// From the north side to the side that lies `quarters` further clockwise.
Outline edgeFromNorth(int quarters, double h) {
    const auto between = [&](Outline bend, Vec2 end) {
        bend.insert(bend.begin(), {h, -pieceReach});
        bend.push_back(end);
        return bend;
    };
    // One quarter is a tight bend around the near corner, so h must stay below halfTile; three are
    // the wide bend around the far one. Four lead back to the north: a dead end, rounded off
    // around the middle.
    switch (quarters) {
    case 1: return between(arc({halfTile, -halfTile}, Vec2(halfTile - h), 180, 90), {pieceReach, -h});
    case 2: return between({}, {h, pieceReach});
    case 3: return between(arc({-halfTile, -halfTile}, Vec2(halfTile + h), 0, 90, 18), {-pieceReach, h});
    default: return between(arc({0, 0}, Vec2(h), 0, 180, 18), {-h, -pieceReach});
    }
}

} // namespace

// Takes a single side, and gives 0, 90, 180 or 270 degrees.
double turnTo(Sides side) {
    return 90.0 * std::countr_zero(unsigned(side));
}

std::vector<Sides> eachOf(Sides sides) {
    std::vector<Sides> each{north, east, south, west};
    std::erase_if(each, [&](Sides side) { return (sides & side) == 0; });
    return each;
}

std::vector<Outline> edgesOf(Sides sides, double halfWidth) {
    // The ring runs 10 degrees past its start, so that its ends overlap and leave no gap.
    if (sides == 0)
        return {arc({0, 0}, Vec2(halfWidth), 0, 370, 37)};
    std::vector<Outline> edges;
    for (const Sides side : eachOf(sides)) {
        // Repeating the four bits lets the search run past west to north again. For north and
        // south, 0101 becomes 01010101; shifted past north, it has one zero before the next side,
        // so quarters is 2. A lone side finds itself after 4.
        const int quarters =
            std::countr_zero(unsigned(sides | sides << 4) >> std::bit_width(unsigned(side))) + 1;
        Outline& edge = edges.emplace_back(edgeFromNorth(quarters, halfWidth));
        const Vec2 xAxis = polar(1, turnTo(side));
        for (Vec2& p : edge)
            p = xAxis * p.x + Vec2(-xAxis.y, xAxis.x) * p.y;
    }
    return edges;
}

Outline surfaceOf(Sides sides, double halfWidth) {
    if (sides == 0)
        return regular({0, 0}, halfWidth, 36);
    Outline surface;
    // The clockwise order matters: each edge ends on the side where the next begins, so joining
    // them draws the straight end of each arm.
    for (const Outline& edge : edgesOf(sides, halfWidth))
        surface.insert(surface.end(), edge.begin(), edge.end());
    return surface;
}

// Level beyond the tile's edges, so that neighbouring pieces meet without a kink.
Path slopeAlongY(double northHeight, double southHeight) {
    return {{0, -pieceReach, northHeight},
            {0, -halfTile, northHeight},
            {0, halfTile, southHeight},
            {0, pieceReach, southHeight}};
}

void catchShadows(Model& m, double z) {
    const auto catcher = m.as(Role::ShadowCatcher);
    m.face(raised(Rect{-halfTile, -halfTile, tileSize, tileSize}.outline(), z), {});
}

Sprite tileSprite(const std::function<void(Model&)>& build, int height, double middleY, std::string name) {
    constexpr double overlap = 0.45; // About a pixel, so that no seam shows at any zoom.
    Model m;
    build(m);
    return {std::move(name),
            m.mesh(),
            {.width = 120,
             .height = height,
             .origin = {60, middleY},
             .keepFrom = Vec2(-halfTile - overlap),
             .keepTo = Vec2(halfTile + overlap),
             .samplesAcross = 6,
             .shadowFade = 0.5F}};
}

} // namespace art
