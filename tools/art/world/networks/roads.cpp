/*
 * Models road pieces in 3D and lays them out as sheets of frames: roads with their bridges and
 * overpasses, the lamps that go with them, and the traffic lights. Each sheet function builds its
 * pieces one by one and stores each result at its frame number less one. The road and lamp sheets
 * share one frame size and number their road, bridge and overpass pieces alike, so a change to one
 * numbering has to be made in the other. Most shapes follow from the joined sides, through edgesOf
 * and surfaceOf.
 */
#include "art/kit/street.hpp"
#include "art/world/networks/networks.hpp"

#include <bit>

namespace art {
namespace {

constexpr Hex whitePaint = 0xecece6;
constexpr Hex kerbStone = 0xdedbd3;
constexpr double pavementWidth = halfTile - kerbLine + 0.3;
constexpr double deckEdge = kerbLine + 0.9;

// These have only fine grain: broad stains would show where one tile ends and the next begins.
Material tarmac() {
    return {Pattern::Leaves, 0x5a5d65, 0x53565d, 0.3};
}

Material packedEarth(Hex colour) {
    return {Pattern::Leaves, colour, darker(colour, 0.11), 0.45};
}

bool isJunction(Sides sides) {
    return std::popcount(unsigned(sides)) > 2;
}

/// Four dashes to the tile, with half a gap at each end.
void centreLine(Model& m, const Path& line) {
    // Sampling the line lets the dashes follow a bend or a slope. Each dash fills 0.22 to 0.78 of
    // its quarter, so the first runs from 5.5% to 19.5% of the line. The half gaps of two tiles
    // make a whole one only if the line ends at the tile's edges.
    const std::vector<Place> stops = along(line, 0.25);
    const auto point = [&](double share) {
        const Place p = stops[std::size_t(share * double(stops.size() - 1))];
        return Vec3(p.x, p.y, p.z + 0.03);
    };
    for (int dash = 0; dash < 4; ++dash)
        m.sweep({point((dash + 0.22) / 4), point((dash + 0.78) / 4)}, Rect{-0.19, 0, 0.38, 0.01}.outline(),
                whitePaint);
}

void markings(Model& m, Sides sides, double z, bool crossings) {
    if (std::popcount(unsigned(sides)) == 2) {
        Outline middle = edgesOf(sides, 0).front();
        // The edge runs on to pieceReach, but centreLine needs a line that stops at the tile's
        // edge. A straight has two points, which are scaled back; a bend drops its first and last
        // points instead.
        middle = middle.size() == 2
                     ? Outline{middle[0] * (halfTile / pieceReach), middle[1] * (halfTile / pieceReach)}
                     : Outline(middle.begin() + 1, middle.end() - 1);
        return centreLine(m, raised(middle, z));
    }
    for (const Sides side : eachOf(sides)) {
        const auto frame = m.at({0, 0, 0, turnTo(side)});
        // True where the opposite side is joined too, except on a four-way piece. With north,
        // south and east joined, north finds south and is through, while east looks for west and
        // is not, so only east can get a crossing.
        const bool through = sides != allSides && (sides & (side << 2 | side >> 2)) != 0;
        if (isJunction(sides) && !through && crossings) {
            for (const Vec2 bar : grid({-kerbLine, -9.5, 2 * kerbLine, 0}, 7, 1))
                m.patch({bar.x - 0.48, bar.y, 0.96, 2.8}, whitePaint, z + 0.02);
        } else {
            for (int dash = 0; dash < (through ? 2 : 1); ++dash)
                m.patch({-0.19, -8.9 + dash * 5, 0.38, 2.8}, whitePaint, z + 0.02);
        }
    }
}

// The kerb must run with the road on its positive side: the slab and the stone lie at negative
// offsets, the dark strip at positive ones. Walked the other way, it would put the pavement on the
// road. The slab ends at -0.4 and the stone starts at -0.45, so no gap opens between them.
void pavement(Model& m, const Path& kerb) {
    m.sweep(kerb, Rect{-pavementWidth, 0, pavementWidth - 0.4, 0.16}.outline(), paving(0xc6c2b9));
    m.sweep(kerb, Rect{-0.45, 0, 0.45, 0.2}.outline(), kerbStone);
    m.sweep(kerb, Rect{0, 0, 0.4, 0.02}.outline(), 0x4b4e55);
}

void parapet(Model& m, const Path& edge) {
    m.sweep(edge, Rect{-0.5, -0.7, 0.5, 1.35}.outline(), 0xd6d3ca);
    m.sweep(edge, Rect{0, 0, deckEdge - kerbLine, 0.12}.outline(), 0xb7b4ac);
}

// Here `top` is the height of the road surface. The deck is 0.6 thick, so the crossbeam fills the
// space from 1.2 to 0.6 below the surface, and the columns run 0.2 up into it. Under 1.2 the beam
// would sink into the ground, so nothing is built.
void pier(Model& m, double y, double top) {
    if (top < 1.2)
        return;
    m.box(centred({0, y, top - 1.2}, 2 * kerbLine, 1.3, 0.6), concrete());
    for (const double x : {-4.8, 4.8})
        m.cylinder({x, y, 0}, 0.65, top - 1, concrete());
}

/// Earth at the north end, a made road at the south.
void roadEnd(Model& m) {
    dirtRoad(m, alongY);
    // Stays in force to the end of the function, and so lifts the tarmac, kerbs and paint clear of
    // the dirt road, which runs beneath the whole tile.
    const auto lifted = m.at({0, 0, 0.06});
    m.patchShape({{-kerbLine, 0},
                  {-3, -1.2},
                  {0, 0.2},
                  {3, -1},
                  {kerbLine, 0},
                  {kerbLine, pieceReach},
                  {-kerbLine, pieceReach}},
                 tarmac());
    pavement(m, {{kerbLine, 1, 0}, {kerbLine, pieceReach, 0}});
    pavement(m, {{-kerbLine, pieceReach, 0}, {-kerbLine, 1, 0}});
    m.patch({-0.19, 6.1, 0.38, 2.8}, whitePaint);
}

void timberBridge(Model& m) {
    catchShadows(m, -1);
    // The shade depends on the position modulo 20, so boards 20 apart match. Adding 20 first keeps
    // the number from going negative.
    for (double y = -pieceReach; y < pieceReach; y += 1)
        m.box({-kerbLine, y, -0.3, 2 * kerbLine, 0.92, 0.35},
              mix(0xb68d5a, 0x96703f, latticeValue(int(y + 20) % 20, 0)));
    m.box({0.2 - kerbLine, -pieceReach, -0.5, 2 * kerbLine - 0.4, 2 * pieceReach, 0.45}, 0x5e452b);
    for (const double x : {0.2 - kerbLine, kerbLine - 0.2}) {
        m.beam({x, -pieceReach, 1.1}, {x, pieceReach, 1.1}, 0.25, 0x8d683e);
        for (const Vec2 post : grid({x, -15, 0, 30}, 1, 6))
            m.cylinder({post, -1}, 0.3, 2.4, 0x7a5733, 8);
    }
}

Sprite roadSprite(const std::function<void(Model&)>& build) {
    return tileSprite(build, 80, 50);
}

/// Overpass pieces 7 to 11.
constexpr std::array<Sides, 5> overpassJunctions{alongY | east, alongX | south, alongY | west, alongX | north,
                                                 allSides};

/// Pieces 1 to 3 are 4 to 6 mirrored: a ramp up, a span and a ramp down.
void overpassPiece(Model& m, int piece) {
    if (piece > 6)
        return overpassSpan(m, overpassJunctions[piece - 7]);
    if (piece <= 3) {
        // The mirror has to stay alive while the inner call builds. Piece 1 is piece 4 with its
        // slope turned from along y to along x.
        const auto mirror = m.flipped();
        return overpassPiece(m, piece + 3);
    }
    // Piece 4 climbs from 0 in the north to 3.18 in the south, piece 5 is level at 3.18, and piece
    // 6 comes down again.
    overpassRamp(m, piece == 4 ? 0 : overpassHeight, piece == 6 ? 0 : overpassHeight);
}

Plan roadSheet() {
    std::vector<Sprite> frames(56);
    // Frame numbers count from 1. The builders capture loop variables by reference, so each has to
    // run before its turn of the loop ends.
    const auto set = [&](int frame, const std::function<void(Model&)>& build) {
        frames[frame - 1] = roadSprite(build);
    };
    for (int piece = 1; piece <= 16; ++piece) {
        set(piece, [&](Model& m) { road(m, roadPieces[piece - 1]); });
        set(32 + piece, [&](Model& m) { dirtRoad(m, roadPieces[piece - 1]); });
    }
    for (int part = 1; part <= 3; ++part)
        set(16 + part, [&](Model& m) {
            catchShadows(m, -1.6);
            roadDeck(m, bridgeLine(part));
            // The middle part is level at 1.36 with its underside at 0.76, and its piers rise from
            // -1.6 to 0.7. The other parts slope down to the ground, so their piers stop at -0.3.
            for (const double y : {-5, 5})
                m.prism(rounded({-deckEdge - 0.9, y - 0.9, 2 * deckEdge + 1.8, 1.8}, 0.8), -1.6,
                        part == 2 ? 2.3 : 1.3, concrete());
        });
    for (int piece = 1; piece <= 11; ++piece)
        set(20 + piece, [&](Model& m) {
            catchShadows(m);
            overpassPiece(m, piece);
        });
    set(49, timberBridge);
    for (int i = 0; i < 4; ++i) // The made road lies to the south, west, north and east.
        set(50 + i, [&](Model& m) {
            const auto frame = m.at({0, 0, 0, 90.0 * i});
            roadEnd(m);
        });
    set(55, [](Model& m) { m.patchShape(surfaceOf(alongY, kerbLine), glowing(0xffffff)); });
    return gridPlan(std::move(frames), 8, "images/assets/roads.png", "images/assets/roadsnight.png");
}

/// Lights on a surface at height `z`, with the pools that they throw on it.
Sprite lightSprite(Sides sides, double z = 0, double distance = kerbLine + 0.9) {
    // Here `sides` are those where lamps stand, not those that the road joins.
    return roadSprite([&](Model& m) {
        catchShadows(m, z);
        roadsideLights(m, sides, z, distance);
    });
}

Sprite cornerLightSprite(Sides sides) {
    return roadSprite([&](Model& m) {
        catchShadows(m);
        const Outline outer = std::ranges::max(edgesOf(sides, kerbLine + 0.9), {}, &Outline::size);
        const Place spot = along(raised(outer, 0), 1)[along(raised(outer, 0), 1).size() / 2];
        streetLight(m, spot);
    });
}

Plan lightSheet() {
    std::vector<Sprite> frames(40);
    for (int piece = 1; piece <= 16; ++piece) {
        const Sides sides = roadPieces[piece - 1];
        // Swaps each side for the one across: west is 8, which shifts to 32 and 2, and the mask
        // leaves 2, east.
        const Sides opposite = (sides << 2 | sides >> 2) & allSides;
        // A dead end gets a lamp across its closed side, a bend one at its corner, and the rest
        // one on each unjoined side. A crossroads has no such side and so no lamp; the piece that
        // joins nothing gets one in the north instead of four.
        frames[piece - 1] = piece <= 4   ? lightSprite(opposite)
                            : piece <= 8 ? cornerLightSprite(sides)
                                         : lightSprite(sides == 0 ? north : allSides & ~sides);
    }
    for (int part = 1; part <= 3; ++part)
        frames[15 + part] = lightSprite(alongX, part == 2 ? bridgeHeight : bridgeHeight / 2, deckEdge);
    for (int piece = 1; piece <= 11; ++piece) {
        const Sides sides = piece <= 3 ? alongX : piece <= 6 ? alongY : overpassJunctions[piece - 7];
        const bool isRamp = piece <= 6 && piece % 3 != 2;
        frames[19 + piece] =
            lightSprite(allSides & ~sides, isRamp ? overpassHeight / 2 : overpassHeight, deckEdge);
    }
    std::size_t next = 32;
    for (const Sides side : {east, west, south, north})
        frames[next++] = lightSprite(side);
    return gridPlan(std::move(frames), 8, "images/assets/roadlights.png",
                    "images/assets/roadlightsnight.png");
}

/// In frame 1 the traffic along x has green, in frame 2 that along y.
Plan trafficLightSheet() {
    std::vector<Sprite> frames;
    for (const Sides going : {alongX, alongY}) {
        Model m;
        for (const Sides side : eachOf(allSides)) {
            const auto frame = m.at({0, 0, 0, turnTo(side)});
            const bool green = (going & side) != 0;
            m.tube({{-7.2, -7.2, 0}, {-7.2, -7.2, 5.2}, {-6.6, -7.2, 5.7}, {-3.6, -7.2, 5.7}}, 0.15,
                   0x4a5158);
            m.box(centred({-3.6, -7.2, 4.1}, 0.8, 0.6, 2), 0x26292d);
            m.sphere({-3.6, -7.2, green ? 4.55 : 5.55}, 0.56, glowing(green ? 0x22f060 : 0xff2a20, 1.5));
        }
        frames.push_back(
            {"", m.mesh(), {.width = 103, .height = 85, .origin = {51.5, 54.5}, .samplesAcross = 6}});
    }
    return gridPlan(std::move(frames), 2, "images/assets/animations/trafficlights.png");
}

} // namespace

void road(Model& m, Sides sides) {
    m.patchShape(surfaceOf(sides, kerbLine + 0.1), tarmac());
    for (const Outline& kerb : edgesOf(sides, kerbLine))
        pavement(m, raised(kerb, 0));
    markings(m, sides, 0, true);
}

void dirtRoad(Model& m, Sides sides) {
    m.patchShape(surfaceOf(sides, kerbLine + 0.6), packedEarth(0xa88f5e));
    m.patchShape(surfaceOf(sides, kerbLine - 0.3), packedEarth(0xc2a273));
    for (const double rut : {2.1, 3.9})
        for (const Outline& line : edgesOf(sides, rut))
            m.stroke(line, 0.75, packedEarth(0xb29163));
    for (const Outline& verge : edgesOf(sides, kerbLine + 0.5))
        for (const Place p : along(raised(verge, 0), 0.8))
            if (std::max(std::abs(p.x), std::abs(p.y)) < halfTile - 0.4 && m.random.chance(0.5))
                m.lump({p.x + m.random.spread(0.3), p.y + m.random.spread(0.3), 0},
                       Vec3(1, 1, 0.5) * m.random.between(0.2, 0.5),
                       m.random.chance(0.25) ? rock(0xb9b2a4) : packedEarth(0xa88f5e));
}

// The line needs at least three points: the dashes go between points 1 and 2, and the first point
// lies before them. The second parapet takes the line backwards, which puts the road on its
// positive side as well.
void roadDeck(Model& m, const Path& line) {
    m.sweep(line, Rect{-deckEdge, -0.6, 2 * deckEdge, 0.6}.outline(), tarmac());
    parapet(m, beside(line, -deckEdge));
    parapet(m, beside({line.rbegin(), line.rend()}, -deckEdge));
    centreLine(m, {line[1], line[2]});
}

void overpassRamp(Model& m, double northHeight, double southHeight) {
    roadDeck(m, slopeAlongY(northHeight, southHeight));
    // The share goes from 0 at the north edge to 1 at the south, so each pier gets the road's
    // height at its own place.
    for (const double y : {-8.2, 8.2})
        pier(m, y, std::lerp(northHeight, southHeight, y / tileSize + 0.5));
}

void overpassSpan(Model& m, Sides sides) {
    m.prism(surfaceOf(sides, deckEdge), overpassHeight - 0.6, 0.6, tarmac());
    for (const Outline& edge : edgesOf(sides, deckEdge))
        parapet(m, raised(edge, overpassHeight));
    markings(m, sides, overpassHeight, false);
    for (const Vec2 foot : Rect{-6.4, -6.4, 12.8, 12.8}.outline())
        m.cylinder({foot, 0}, 0.65, overpassHeight - 0.5, concrete());
}

void roadsideLights(Model& m, Sides sides, double z, double distance) {
    for (const Sides side : eachOf(sides)) {
        const auto frame = m.at({0, 0, z, turnTo(side)});
        streetLight(m, {0, -distance}, 6);
    }
}

Path bridgeLine(int part, double base) {
    // Part 1 comes down from 1.36 in the north to 0 in the south, part 2 is level, and part 3
    // climbs from 0 to 1.36. `base` lifts both ends alike, which lets the monorail follow the same
    // slope.
    return slopeAlongY(base + (part == 3 ? 0 : bridgeHeight), base + (part == 1 ? 0 : bridgeHeight));
}

Jobs roadJobs() {
    return {{"roads", "networks", roadSheet},
            {"road-lights", "networks", lightSheet},
            {"traffic-lights", "networks", trafficLightSheet}};
}

} // namespace art
