/*
 * Draws the monorail, railway, footpath and subway pieces and lays them out in two sheets. For
 * monorail and railway, runsOf breaks the joined sides into straight, slanting or stub runs; each
 * run is shaped as if it started at the north, and the caller turns the model by the run's `from`
 * side before building on it. Footpaths and subways skip the runs and take their shapes from
 * surfaceOf and edgesOf. The transport sheet depends on the order of its calls, since a later one
 * can replace a frame.
 */
#include "art/world/networks/networks.hpp"

#include <bit>

namespace art {
namespace {

/// One way across a tile: straight from side to side, or slanting from a side to the next one
/// clockwise, as the trains run.
struct Run {
    enum { Straight, Slant, Stub } kind;
    Sides from;

    /// The line that meets the north side `offset` east of its middle, before the run's turn.
    Path line(double offset, double z, double reach = pieceReach) const {
        // Before its turn, a slant joins north to east. With an offset of 2 it meets the north
        // edge 2 east of the middle and the east edge 2 north of the middle. Its second and third
        // points lie on the tile's edges, and rails relies on those positions.
        Path points{{offset, -reach, z}};
        if (kind == Slant)
            points.insert(points.end(),
                          {{offset, -halfTile, z}, {halfTile, -offset, z}, {reach, -offset, z}});
        else
            points.emplace_back(offset, kind == Stub ? 4 : reach, z);
        return points;
    }

    /// The band between two such lines. Cut like this, every band meets its neighbour's exactly.
    Outline band(double offset, double halfWidth) const {
        // Going out along one line and back along the other closes the outline. A slant runs at 45
        // degrees, so its band is narrower by the square root of two: 1.5 along the tile's edge
        // measures about 1.06 across.
        const Path near = line(offset - halfWidth, 0), far = line(offset + halfWidth, 0);
        Outline outline(near.begin(), near.end());
        outline.insert(outline.end(), far.rbegin(), far.rend());
        return outline;
    }
};

// One side gives a stub whatever `curves` says, and no sides give an empty list, which callers
// have to handle themselves. Straight runs come before slants, and monorail counts on that when it
// places its pillar.
std::vector<Run> runsOf(Sides sides, Sides curves) {
    if (std::popcount(unsigned(sides)) == 1)
        return {{Run::Stub, sides}};
    std::vector<Run> runs;
    for (const Sides side : {north, east})
        if (const Sides both = side | side << 2; (sides & both) == both)
            runs.push_back({Run::Straight, side});
    // Pairs each side with the next one clockwise, west wrapping round to north, and keeps the
    // pair only if both sides are joined and both are in `curves`. With north, south and east
    // joined and curves for south and east, the result is one straight run and the slant from
    // east. A crossroads gets no slants.
    for (const Sides side : eachOf(sides))
        if (const Sides both = side | (side == west ? north : side << 1);
            sides != allSides && (sides & curves & both) == both)
            runs.push_back({Run::Slant, side});
    return runs;
}

void rails(Model& m, const Run& run, double offset, double z, Hex sleeper) {
    const Path line = run.line(offset, z, halfTile);
    const Vec3 from = line[run.kind == Run::Slant ? 1 : 0], to = line[run.kind == Run::Slant ? 2 : 1];
    const int count = int(std::lround(glm::distance(from, to) / 1.25));
    const double width = run.kind == Run::Slant ? 2.5 : 3.2;
    // Counting from -1 to `count` puts one sleeper beyond each end, so the tile's edge is covered.
    // A stub leaves out the one past its closed end.
    for (int i = -1; i <= count - (run.kind == Run::Stub ? 1 : 0); ++i) {
        const Vec3 p = glm::mix(from, to, (i + 0.5) / count);
        const auto frame = m.at({p.x, p.y, p.z, run.kind == Run::Slant ? -45.0 : 0});
        m.box(centred({0, 0, 0}, width, 0.55, run.kind == Run::Slant ? 0.09 : 0.1), sleeper);
    }
    for (const double rail : {-0.95, 0.95})
        m.prism(run.band(offset + rail, 0.15), z + 0.1, 0.16, 0xaeb3b8);
}

void bufferStop(Model& m, Place place) {
    const auto frame = m.at(place);
    m.box({-1.4, -0.2, 0.7, 2.8, 0.4, 0.55}, 0xd23b2f);
    for (const double x : {-0.95, 0.95})
        m.extrudeX({{0, 0}, {0, 1.1}, {1.3, 0}}, x - 0.15, x + 0.15, 0x44484d);
}

void monorailBeam(Model& m, const Run& run) {
    m.prism(run.band(0, 0.75), monorailHeight - 0.9, 0.88, 0xecebe6);
    m.prism(run.band(0, 0.25), monorailHeight - 0.1, 0.1, 0x8f9aa3);
    m.prism(run.band(0, 0.79), monorailHeight - 0.7, 0.25, 0x3d8fd1);
}

void monorailPillar(Model& m, Vec3 foot, double top) {
    m.lathe(foot,
            {{0.8, 0}, {0.8, 0.3}, {0.45, 0.35}, {0.42, top - foot.z - 1.6}, {0.8, top - foot.z - 0.85}},
            concrete(0xd8d7d1));
}

void monorailOnBridge(Model& m, int part) {
    // The prisms of monorailBeam are level, so on a slope the same three sections are swept along
    // the line instead. Their sizes have to be kept in step with it.
    const Path line = bridgeLine(part, monorailHeight);
    m.sweep(line, Rect{-0.75, -0.9, 1.5, 0.88}.outline(), 0xecebe6);
    m.sweep(line, Rect{-0.25, -0.1, 0.5, 0.1}.outline(), 0x8f9aa3);
    m.sweep(line, Rect{-0.79, -0.7, 1.58, 0.25}.outline(), 0x3d8fd1);
    // Part 1 drops by 1.36 across the tile, so its middle lies 0.68 above the usual height, and
    // the pillar's foot rises to 0.68 as well.
    const double top = (line[1].z + line[2].z) / 2;
    monorailPillar(m, {0, 0, top - monorailHeight}, top);
}

void plainFootbridge(Model& m) {
    footbridgeDeck(m);
    for (const double x : {-2.8, 2.8}) {
        for (const double z : {0.6, 1.15})
            m.beam({x, -pieceReach, z}, {x, pieceReach, z}, 0.16, 0xf2eee4);
        for (const Vec2 post : grid({x, -15, 0, 30}, 1, 12))
            m.box(centred({post, -0.9}, 0.28, 0.28, 2.2), 0xf2eee4);
    }
}

/// The junctions beside a second line, which keep one curve: monorail pieces 23 to 30 and railway
/// pieces 27 to 34.
constexpr std::array<std::pair<Sides, Sides>, 8> halfJunctions{{{alongY | east, south | east},
                                                                {alongY | east, north | east},
                                                                {alongX | south, south | east},
                                                                {alongX | south, south | west},
                                                                {alongY | west, south | west},
                                                                {alongY | west, north | west},
                                                                {alongX | north, north | west},
                                                                {alongX | north, north | east}}};

Plan transportSheet() {
    std::vector<Sprite> frames(88);
    const auto set = [&](int frame, auto build, auto... arguments) {
        // The game draws the monorail 14 pixels above its tile, and 13 on a road bridge.
        const double middleY = frame > 32 ? 30 : frame >= 13 && frame <= 15 ? 43 : 44;
        frames[frame - 1] = tileSprite([&](Model& m) { build(m, arguments...); }, 60, middleY);
    };
    const auto shadedMonorail = [](Model& m, Sides sides, Sides curves) {
        catchShadows(m);
        monorail(m, sides, curves);
    };
    // Footpath piece 8, south and west, first lands in frame 80. The footbridge deck then replaces
    // it there, and frame 87 takes the bend, so this loop has to run before those calls.
    for (int piece = 1; piece <= 12; ++piece) {
        set(piece, shadedMonorail, sharedPieces[piece - 1], allSides);
        set(72 + piece, footpath, sharedPieces[piece - 1]);
    }
    for (int part = 1; part <= 3; ++part)
        set(12 + part, monorailOnBridge, part);
    for (int piece = 1; piece <= 16; ++piece)
        set(32 + piece, railway, roadPieces[piece - 1], allSides);
    for (int i = 0; i < 8; ++i) {
        set(23 + i, shadedMonorail, halfJunctions[i].first, halfJunctions[i].second);
        set(59 + i, railway, halfJunctions[i].first, halfJunctions[i].second);
    }
    set(58, railwayDeck);
    set(80, footbridgeDeck);
    set(85, plainFootbridge);
    set(87, footpath, south | west);
    return gridPlan(std::move(frames), 8, "images/assets/transport.png");
}

Plan subwaySheet() {
    std::vector<Sprite> frames;
    frames.reserve(sharedPieces.size());
    for (const Sides sides : sharedPieces)
        frames.push_back(tileSprite([&](Model& m) { subway(m, sides == 0 ? alongX : sides); }, 60, 30));
    return gridPlan(std::move(frames), 4, "images/assets/subway.png");
}

} // namespace

void footpath(Model& m, Sides sides) {
    // The game flips dead ends upside down, so a footpath has neither height nor shadow.
    m.patchShape(surfaceOf(sides, 3.1), 0xa89d88);
    m.patchShape(surfaceOf(sides, 2.65), paving(0xe2d5b8, 1.25));
    if (std::popcount(unsigned(sides)) != 2) {
        m.disc({0, 0}, 1.9, 0xbf8f6a);
        m.disc({0, 0}, 1.1, 0xeee4cc);
    }
}

void footbridgeDeck(Model& m) {
    catchShadows(m, -0.9);
    m.box({-3.1, -pieceReach, -0.4, 6.2, 2 * pieceReach, 0.4}, 0x7a5a38);
    m.patch({-2.9, -pieceReach, 5.8, 2 * pieceReach}, stripesY(0xcba46e, 0xb8905b, 0.625));
}

void railway(Model& m, Sides sides, Sides curves) {
    // runsOf finds nothing for a piece without sides, so such a piece borrows the north stub,
    // shrunk to 0.8 and moved 3 south: its closed end falls at 3 + 0.8 * 4 = 6.2. This frame has
    // to outlive the loop.
    const auto centredStub = m.at({0, sides == 0 ? 3.0 : 0, 0, 0, sides == 0 ? 0.8 : 1});
    for (const Run& run : runsOf(sides == 0 ? north : sides, curves)) {
        const auto frame = m.at({0, 0, 0, turnTo(run.from)});
        for (const double offset : {-trackOffset, trackOffset}) {
            m.patchShape(run.band(offset, 2.5), {Pattern::Leaves, 0x8a847b, 0x6b665f, 0.3});
            rails(m, run, offset, 0.04, 0x4f3b2b);
            if (run.kind == Run::Stub)
                bufferStop(m, {offset, 3});
        }
    }
}

void railwayDeck(Model& m) {
    catchShadows(m, -1.5);
    // The top lies at -0.02, just under the track bed, which railway lays at 0.
    m.box({-6.7, -pieceReach, -0.7, 13.4, 2 * pieceReach, 0.68}, 0x5f6164);
    for (const double x : {-6.7, 6.7})
        m.box(centred({x, 0, -0.8}, 0.4, 2 * pieceReach, 1.3), stripesY(0x55707f, 0x4a6270, 1.25));
    for (const double y : {-5, 5})
        m.prism(rounded({-7.8, y - 0.9, 15.6, 1.8}, 0.8), -1.5, 0.9, stone());
    railway(m, alongY);
}

void monorail(Model& m, Sides sides, Sides curves) {
    const std::vector<Run> runs = runsOf(sides, curves);
    for (const Run& run : runs) {
        const auto frame = m.at({0, 0, run.kind == Run::Slant ? -0.01 : 0, turnTo(run.from)});
        monorailBeam(m, run);
        // Only the first run gets a pillar, and comparing addresses works because the loop refers
        // to the elements of `runs` themselves. A straight run has it in the middle. A slant
        // passes the middle by, so there it stands to the north-east, before the run's turn.
        if (&run == &runs.front())
            monorailPillar(m, run.kind == Run::Slant ? Vec3(5, -5, 0) : Vec3(0), monorailHeight);
    }
    if (sides == 0) {
        m.box(centred({0, 0, monorailHeight - 0.9}, 1.5, 9, 0.9), 0xecebe6);
        monorailPillar(m, {0, 0, 0}, monorailHeight);
    }
}

void subway(Model& m, Sides sides) {
    m.patchShape(surfaceOf(sides, 4), 0x353a44);
    // The edges have the track on their positive side, so the raised wall, at negative offsets,
    // stands outside it.
    for (const Outline& wall : edgesOf(sides, 4)) {
        m.sweep(raised(wall, 0), Rect{-0.9, 0, 0.9, 0.8}.outline(), 0xf2c230);
        m.stroke(wall, 1.2, 0x8b93a0);
    }
    for (const Outline& rail : edgesOf(sides, 1.1))
        m.stroke(rail, 0.4, 0xe4e8ec);
}

Jobs transportJobs() {
    return {{"transport", "networks", transportSheet}, {"subway", "networks", subwaySheet}};
}

} // namespace art
