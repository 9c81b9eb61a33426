/*
 * Draws the frames of the bridges, each modelled in full for every one of its tiles. bridgeSheet
 * walks through spans, and spanSprite builds the bridge so that the wanted tile lies at the
 * origin, where tileSprite sets the bounds to keep. The deck takes part only as a shadow catcher,
 * one tile piece at a time. The builders share deckHeight, so hangers and stays end on the same
 * slope, and roadBridge reuses them outside the sheet.
 */
#include "art/kit/kit.hpp"
#include "art/world/networks/networks.hpp"

#include <fmt/core.h>

// A bridge is modelled whole, from y = 0 to its length, and then cut into tiles.
namespace art {
namespace {

constexpr double roadSide = kerbLine + 1.5;
constexpr double waterLevel = -1.2;

// The deck climbs over the first tile, stays level and comes down over the last. Half a tile from
// either end it is at half of bridgeHeight; on two tiles the slopes meet in the middle.
double deckHeight(double y, double length) {
    return bridgeHeight * std::min({1.0, y / tileSize, (length - y) / tileSize});
}

/// A line from one y to another that bows by `rise` in its middle.
Path bow(double x, Vec2 from, Vec2 to, double rise, int steps) {
    // The term 4t(1 - t) is 0 at both ends and 1 halfway, so the ends stay put and a negative rise
    // sags. It gives steps + 1 points, and steps must be at least 1 because it divides.
    Path line;
    for (int i = 0; i <= steps; ++i) {
        const double t = double(i) / steps;
        const Vec2 p = glm::mix(from, to, t);
        line.emplace_back(x, p.x, p.y + rise * 4 * t * (1 - t));
    }
    return line;
}

// Where the line runs below the deck, the min makes the beam end where it starts, so nothing
// sticks up from the cable to the deck.
void hangers(Model& m, const Path& from, double length, const Material& material) {
    for (const Vec3 p : from)
        m.beam(p, {p.x, p.y, std::min(p.z, deckHeight(p.y, length))}, 0.16, material);
}

/// A girder on each side, with its top chord bowed by `camber`, braced across overhead.
void throughTruss(Model& m, double length, double side, double height, double camber, Hex colour) {
    // Rounding down and then sharing out the length makes the bays fit exactly: a length of 72
    // gives 10 bays of 7. The top chord has one joint over the middle of each bay, and bow needs
    // at least two of them, so the length must be 13.2 or more.
    const int bays = int(length / 6.6);
    const double bay = (length - 2) / bays;
    for (const double x : {-side, side}) {
        const Path top = bow(x, {1 + bay / 2, height}, {length - 1 - bay / 2, height}, camber, bays - 1);
        m.tube(top, 0.39, Material(colour).floodlit(0.25));
        m.beam({x, 1, 0.7}, {x, length - 1, 0.7}, 0.6, colour);
        for (const Vec3 joint : top) {
            // Each joint sends a diagonal to both ends of its bay, so the diagonals of
            // neighbouring bays meet on the bottom chord.
            for (const double foot : {-bay / 2, bay / 2})
                m.beam(joint, {x, joint.y + foot, 0.7}, 0.42, Material(colour).floodlit(0.25));
            // Only the first side draws the braces across, since each already reaches the mirrored
            // joint on the other side.
            if (x < 0)
                m.beam(joint, joint * Vec3(-1, 1, 1), 0.32, colour);
        }
    }
}

void tiedArch(Model& m, double length, double side, double rise, double girth, Hex colour) {
    for (const double x : {-side, side}) {
        const Path arch = bow(x, {1.5, 0}, {length - 1.5, 0}, rise, int(length / 4));
        m.tube(arch, girth, glossy(colour).floodlit());
        hangers(m, arch, length, 0xe8eaec);
        // Braces go across at every second point, again from one side only, and just where the
        // arch is high enough to pass under: above 14.7 for a rise of 21, and above 7 for a rise
        // of 9.
        for (std::size_t i = 0; i < arch.size() && x < 0; i += 2)
            if (arch[i].z > std::max(7.0, rise * 0.7))
                m.beam(arch[i], arch[i] * Vec3(-1, 1, 1), girth * 0.8, colour);
    }
}

/// Cables that hang from the bridge's ends over two towers.
void suspension(Model& m, double length, double tower, double height, Hex colour) {
    for (const double x : {-roadSide, roadSide}) {
        const int sideSteps = int(tower / 3.3);
        // The middle cable's rise of 4.5 - height brings its lowest point to 4.5 whatever the
        // towers measure: from 30 it sags by 25.5. The span between the towers must be at least
        // 3.3 long, or it would get no steps.
        for (const Path& cable : {bow(x, {1, 0.6}, {tower, height}, -2.5, sideSteps),
                                  bow(x, {tower, height}, {length - tower, height}, 4.5 - height,
                                      int((length - 2 * tower) / 3.3)),
                                  bow(x, {length - tower, height}, {length - 1, 0.6}, -2.5, sideSteps)}) {
            m.tube(cable, 0.3, Material(colour).floodlit());
            hangers(m, cable, length, colour);
            for (std::size_t i = 0; i < cable.size(); i += 2)
                m.sphere(cable[i] + Vec3(0, 0, 0.3), 0.22, Material(colour).lit(warmLight, 5));
        }
    }
}

void footing(Model& m, double x, double y, double size) {
    m.prism(rounded({x - size / 2, y - size, size, size * 2}, size * 0.4), waterLevel, 1.8, concrete());
}

void stoneTowerBridge(Model& m, double length) {
    suspension(m, length, 30, 15, 0x5aa7d6);
    const Material masonry = stone(0xd8ccb2).floodlit();
    // These must be the same 30 that suspension was given, or the cables would peak beside the
    // towers.
    for (const double y : {30.0, length - 30}) {
        arcade(m, {{-8.8, y + 2.5, waterLevel}, 0, 17.6, 12}, 1, 5, masonry, 0.78);
        const Box upper = block(m, {-8.8, y - 2.5, 10.8, 17.6, 5, 7}, masonry,
                                {.storey = 7, .bay = 3, .width = 0.35, .arched = true});
        hipRoof(m, upper, 4, slate());
        for (const Vec2 corner : upper.plan().inset(0.5).outline())
            m.cone(m.cylinder({corner, 9}, 1.1, 11, masonry, 8), 1.35, 3.5, slate(), 0, 8);
    }
}

void cableStayedBridge(Model& m, double length) {
    const Material white = Material(0xf1f2f0).floodlit();
    const double y = length / 2;
    for (const double x : {-roadSide - 0.4, roadSide + 0.4}) {
        footing(m, x, y, 3);
        m.beam({x, y, 0}, {0, y, 34}, 1.9, white);
        // The stays fan out in pairs. The tenth leaves the mast at 47 and lands 66 from the
        // middle, so the bridge has to be at least 132 long.
        for (int stay = 1; stay <= 10; ++stay)
            for (const double end : {y - stay * 6.6, y + stay * 6.6})
                m.beam({0, y, 31 + stay * 1.6}, {x * 0.92, end, deckHeight(end, length)}, 0.17,
                       Material(0xffffff).lit(0x8fd0ff, 0.7));
    }
    m.sphere(m.taper(centred({0, y, 31}, 2.8, 2.2, 19), Vec2(0.6), white).onTop(), 0.4, neon(0xff3b30, 4));
}

void redSuspensionBridge(Model& m, double length) {
    constexpr Hex red = 0xd4482e;
    suspension(m, length, 30, 30, red);
    for (const double y : {30.0, length - 30}) {
        for (const double x : {-roadSide - 0.3, roadSide + 0.3}) {
            footing(m, x, y, 3);
            m.sphere(m.taper(centred({x, y, 0}, 1.9, 2.6, 31), Vec2(0.3), Material(red).floodlit()).onTop(),
                     0.35, neon(0xff3b30, 4));
        }
        for (const double z : {10, 17, 23, 28})
            m.box(centred({0, y, z}, 2 * roadSide, 1.3, 1.8), Material(red).floodlit());
    }
}

void lanternFootbridge(Model& m, double length) {
    for (const double x : {-2.9, 2.9}) {
        const Path rail = bow(x, {0.5, 1}, {length - 0.5, 1}, 1.3, 16);
        m.tube(rail, 0.22, 0xc9402f);
        for (const Vec3 post : rail)
            m.beam(post + Vec3(0, 0, 0.3), {x, post.y, -0.9}, 0.26, 0xc9402f);
        for (const double y : {10.0, length - 10})
            lampPost(m, {x, y, 0}, 4.2);
    }
}

// `build` models what stands above the whole bridge, in its own y from 0 to length. `deck` models
// one tile around the origin, with the part numbers of bridgeLine.
struct Span {
    char prefix;
    int firstNumber; ///< Of the north tile; the numbers fall from there.
    int tiles;
    void (*build)(Model&, double length);
    void (*deck)(Model&, int part);
};

void underRoad(Model& m, int part) {
    const Path line = bridgeLine(part);
    m.sweep({line[1], line[2]}, Rect{-kerbLine - 1.4, -0.6, 2 * kerbLine + 2.8, 0.6}.outline(), {});
}

void underTrack(Model& m, int) {
    m.box(centred({0, 0, -0.7}, 13.4, tileSize, 0.7), {});
}

void underPath(Model& m, int) {
    m.box(centred({0, 0, -0.4}, 5.4, tileSize, 0.4), {});
}

/// The road bridges come first, by length.
constexpr auto spans = std::to_array<Span>({
    {'r', 11, 4, [](Model& m, double length) { throughTruss(m, length, roadSide, 7.5, 3.5, 0x4f9a78); },
     underRoad},
    {'r', 16, 5, [](Model& m, double length) { tiedArch(m, length, roadSide, 21, 0.8, 0xeef1f3); },
     underRoad},
    {'r', 22, 6, stoneTowerBridge, underRoad},
    {'r', 31, 7, cableStayedBridge, underRoad},
    {'r', 40, 8, redSuspensionBridge, underRoad},
    {'r', 24, 2, [](Model& m, double length) { throughTruss(m, length, 6.8, 6.5, 0, 0x9a4a36); }, underTrack},
    {'r', 43, 3, [](Model& m, double length) { throughTruss(m, length, 6.8, 6, 5, 0x55707f); }, underTrack},
    {'p', 3, 3, [](Model& m, double length) { tiedArch(m, length, 3, 9, 0.35, 0x3d8fd1); }, underPath},
    {'p', 5, 2, lanternFootbridge, underPath},
});

/// How many pixels below the middle of its tile the game puts the foot of a frame.
double footOf(const Span& span, int number) {
    // Railway bridges are told by their deck function. The numbers below belong to rows of spans:
    // 17 to 22 is the whole stone tower bridge and 37 the fourth tile of the red one, so
    // renumbering a row means changing them here.
    if (span.deck == underTrack)
        return 45;
    return number == 37 ? 45 : number >= 17 && number <= 22 ? 40 : 34;
}

Sprite spanSprite(const Span& span, int tile) {
    const int number = span.firstNumber - tile;
    const auto build = [&](Model& m) {
        {
            // The inner block ends the shadow catcher role before the bridge itself is built,
            // which has to be visible.
            const auto catcher = m.as(Role::ShadowCatcher);
            span.deck(m, tile == 0 ? 3 : tile + 1 == span.tiles ? 1 : 2);
        }
        // Brings the middle of the tile to the origin: tile 1 has its middle at one and a half
        // tiles, and is moved back by that much. The deck piece is already centred, so it comes
        // before this shift.
        const auto frame = m.at({0, -halfTile - tile * tileSize});
        span.build(m, span.tiles * tileSize);
    };
    // The height and origin are passed as 0 because they depend on the finished mesh. That mesh
    // still holds the whole bridge, so the tallest tower counts for each of its tiles.
    Sprite sprite = tileSprite(build, 0, 0, fmt::format("{}{}", span.prefix, number));
    double top = 0;
    for (const Vertex& vertex : sprite.mesh.vertices)
        top = std::max(top, double(vertex.position.z));
    // Rounded up to an even number of pixels, so 51.3 becomes 52.
    sprite.view.origin.y = std::ceil(-project({-halfTile, -halfTile, top}).y / 2) * 2;
    sprite.view.height = int(sprite.view.origin.y + footOf(span, number));
    sprite.view.samplesAcross = 5;
    return sprite;
}

Plan bridgeSheet() {
    std::vector<Sprite> frames;
    for (const Span& span : spans)
        for (int tile = 0; tile < span.tiles; ++tile)
            frames.push_back(spanSprite(span, tile));
    return packedPlan(std::move(frames), "images/assets/day/bridges", "images/assets/night/bridges");
}

} // namespace

void roadBridge(Model& m, int tiles) {
    const auto frame = m.at({0, -halfTile});
    // Works for 4 to 8 tiles only, as it counts on the first five rows being the road bridges in
    // order of length: 4 tiles take row 0 and 8 take row 4.
    spans.at(tiles - 4).build(m, tiles * tileSize);
}

Job bridgeJob() {
    return {"bridges", "networks", bridgeSheet};
}

} // namespace art
