/*
 * Draws a fixed map of letters as the game's slanted tiles, using the finished sheets. The
 * constructor loads the packed sheets, and plain grids are read when first needed. `draw` paints
 * the sea and then walks the whole map three times, for the ground, the ways and what stands on
 * them, so that a later layer covers an earlier one on neighbouring tiles too. The walk keeps its
 * position in the members `x` and `y`, which the layer methods read instead of taking arguments.
 */
#include "art/review/test_patch.hpp"

#include "art/core/sheet.hpp"
#include "art/world/ground/ground.hpp"
#include "art/world/networks/pieces.hpp"

#include <fmt/core.h>

#include <map>

namespace art {
namespace {

// r road, d dirt road, t railway, m monorail, p footpath, ~ water, T trees. A capital is a bridge along y
// (R road, D dirt, K railway, P footpath), 1 to 3 are an overpass along x, and u is a tunnel's mouth.
constexpr auto plan = std::to_array<std::string_view>({
    "rrrrr.ddd.ttttt.mmmmm.",
    "r.r.r.d.d.t.t.t.m.m.m.",
    "rrrrr.dddtttttt.mmmmm.",
    "r.r.r.d.d.t.t.t.m.m.m.",
    "rrrrr.ddd.ttttt.mmmmm.",
    "r.r.r..d....t.t...ppp.",
    "r1223r.d.r..t.t.T.p.pp",
    "r.r.r..d.r..t.tTTTppp.",
    "R~R~R~~D~R~~K~K~~~P~P~",
    "R~R~R~~D~R~~K~K~~~P~P~",
    "R~R~R~~d~R~~t~K~.~p~P~",
    "R~R~r~.d~R~~t~t~~~..p.",
    "R~R~r..r~R~..~~~~..TT.",
    "R~r.u..r~R~~.~.~~~.TTT",
    "R~r.....~r~~~~~~.~..T.",
    "R~~..~..~~~..~~...~...",
    "r~~~.....~~~~~........",
});

char at(int x, int y) {
    const bool inside = y >= 0 && y < int(plan.size()) && x >= 0 && x < int(plan[y].size());
    // Outside the map counts as plain land, so callers may ask about the neighbours of an edge
    // tile.
    return inside ? plan[y][x] : '.';
}

bool isAmong(char tile, std::string_view kinds) {
    return kinds.find(tile) != std::string_view::npos;
}

// One bit for each neighbour among `kinds`. The road at (0, 0) has roads to the right and below,
// which gives east and south.
Sides joins(int x, int y, std::string_view kinds) {
    return (isAmong(at(x, y - 1), kinds) ? north : 0) | (isAmong(at(x + 1, y), kinds) ? east : 0) |
           (isAmong(at(x, y + 1), kinds) ? south : 0) | (isAmong(at(x - 1, y), kinds) ? west : 0);
}

int roadPiece(Sides sides) {
    // Frames count from 1. Sides that aren't in the table give one more than its size.
    return int(std::ranges::find(roadPieces, sides) - roadPieces.begin()) + 1;
}

class Patch {
public:
    Patch(const std::string& assets, bool night) : folder(assets + "/images/"), night(night) {
        // The trees come from the day sheet at night too, and are darkened when drawn.
        for (const std::string& stem : {std::string("ui"), std::string("assets/day/trees"),
                                        fmt::format("assets/{}/bridges", night ? "night" : "day")})
            for (Frame& frame :
                 unpackSheet(readFile(folder + stem + ".png"), readFile(folder + stem + ".json")))
                named[frame.name] = std::move(frame.image);
    }

    Image draw() {
        // The map has 17 rows of 22 tiles, which makes 2340 by 1230. The extra 60 at the top is
        // headroom for what stands on the furthest tiles.
        picture = Image::painted(
            60 * int(plan.size() + plan[0].size()), 30 * int(plan.size() + plan[0].size()) + 60,
            [&](glm::vec2 p) { return pixel(seaColour(p / glm::vec2(512, 256)) * dusk()); });
        for (const auto layer : {&Patch::ground, &Patch::ways, &Patch::standing})
            for (y = 0; y < int(plan.size()); ++y)
                for (x = 0; x < int(plan[y].size()); ++x)
                    (this->*layer)();
        return picture;
    }

private:
    Rgb dusk() const { return Rgb(night ? 0.7F : 1); }

    /// `foot` is how many pixels below the middle of the tile the frame ends.
    void put(const Image& frame, int foot) {
        // A step along x goes 60 right and 30 down, a step along y 60 left and 30 down. Tile (0,
        // 0) has its middle at (1020, 90), and a foot of 30 reaches its lowest corner.
        picture.draw(frame, 60 * (x - y + int(plan.size())) - frame.width() / 2,
                     30 * (x + y) + 90 + foot - frame.height());
    }

    Image cell(const std::string& sheet, int frame, int height) {
        // Whole sheets are kept in the same map as single frames, under their path.
        if (!named.contains(sheet))
            named[sheet] = decodePng(readFile(folder + "assets/" + sheet + ".png"));
        // Eight frames to a row: frame 13 at a height of 80 is cut from (480, 80).
        return named[sheet].cropped((frame - 1) % 8 * 120, (frame - 1) / 8 * height, 120, height);
    }

    void putRoad(const std::string& sheet, int frame) {
        // Roads have night sheets of their own, so they aren't tinted.
        put(cell(sheet + (night ? "night" : ""), frame, 80), 30);
    }

    /// How far down its bridge this tile is, and the bridge's length.
    std::pair<int, int> span() const {
        // Looks both ways along y for the same letter. The bridge in column 0 runs from row 8 to
        // row 15, so row 11 gives 3 and 8.
        int first = y, last = y;
        while (first > 0 && at(x, first - 1) == at(x, y))
            --first;
        while (last + 1 < int(plan.size()) && at(x, last + 1) == at(x, y))
            ++last;
        return {y - first, last - first + 1};
    }

    void ground() {
        // The tiles of a bridge count as water, so the shore runs on beneath it. A frame of 0
        // leaves the painted sea showing.
        const auto isLand = [&](int dx, int dy) { return !isAmong(at(x + dx, y + dy), "~RDKP"); };
        if (const int frame = isLand(0, 0) ? 41 : shoreFrame(isLand); frame != 0)
            put(cell(x > 15 && y > 13 ? "textures/6" : "textures/0", frame, 60).tinted(dusk()), 30);
    }

    /// Footpaths and the monorail, which mirror their straight piece to run along x.
    Image sharedPiece(Sides sides, int firstFrame) {
        // Sides that lie along one axis, or none at all, take the straight piece. A corner or a
        // junction is looked up as it is.
        const Sides straightened = (sides & alongY) == 0 || (sides & alongX) == 0 ? alongY : sides;
        const int piece = int(std::ranges::find(sharedPieces, straightened) - sharedPieces.begin()) + 1;
        const Image frame =
            cell("transport", firstFrame + (firstFrame > 0 && piece == 8 ? 15 : piece), 60).tinted(dusk());
        return (sides & alongY) == 0 ? frame.mirrored() : frame;
    }

    void ways() {
        const auto [index, length] = span();
        switch (at(x, y)) {
        case 'r': return putRoad("roads", roadPiece(joins(x, y, "rRdu13")));
        // The road that passes under the overpass shows on the tile that has a road above it on
        // the map: (2, 6), but not (3, 6).
        case '2': return at(x, y - 1) == 'r' ? putRoad("roads", 13) : void();
        case 'u': return putRoad("roads", 13);
        // Frame 50 is for a dirt road that meets a road on its south side.
        case 'd': return putRoad("roads", at(x, y + 1) == 'r' ? 50 : 32 + roadPiece(joins(x, y, "dD")));
        case 'R': return putRoad("roads", index == 0 ? 19 : index + 1 == length ? 17 : 18);
        case 'D': return putRoad("roads", 49);
        case 't': return put(cell("transport", 32 + roadPiece(joins(x, y, "tK")), 60), 30);
        case 'K': return put(cell("transport", 58, 60), 30);
        case 'p': return put(sharedPiece(joins(x, y, "pP"), 72), 30);
        case 'P': return put(cell("transport", 80, 60).tinted(dusk()), 30);
        case 'm': return put(sharedPiece(joins(x, y, "m"), 0), 16);
        default: return;
        }
    }

    void standing() {
        const auto [index, length] = span();
        const char tile = at(x, y);
        if (tile == 'r')
            putRoad("roadlights", roadPiece(joins(x, y, "rRdu13")));
        // Drawn in the last pass, so that the overpass covers the road beneath it. The letters 1
        // to 3 give frames 21 to 23.
        if (isAmong(tile, "123"))
            for (const char* sheet : {"roads", "roadlights"})
                putRoad(sheet, 20 + tile - '0');
        if (tile == 'u')
            put(named.at("tunnel3").tinted(dusk()), 31);
        // Varies the trees by position, from t120 to t143: the one at (16, 6) is t142.
        if (tile == 'T')
            put(named.at(fmt::format("t{}", 120 + (x + y * 5) % 24)).tinted(dusk()), 30);
        // The numbers run backwards along the bridge: a length of 5 takes r16 to r12, and 8 takes
        // r40 to r33. The table covers lengths of 4 to 8, so a road bridge on the map must not be
        // longer.
        if (tile == 'R' && length > 3)
            put(named.at(fmt::format("r{}", std::array{11, 16, 22, 31, 40}[length - 4] - index)),
                length == 6                 ? 40
                : length == 8 && index == 3 ? 45
                                            : 34);
        // Made for lengths of 2 (r24, r23) and 3 (r43 to r41). Footpath bridges below follow the
        // same pattern.
        if (tile == 'K')
            put(named.at(fmt::format("r{}", (length == 2 ? 24 : 43) - index)), 45);
        if (tile == 'P')
            put(named.at(fmt::format("p{}", (length == 2 ? 5 : 3) - index)), 34);
    }

    std::string folder;
    bool night;
    std::map<std::string, Image> named;
    Image picture;
    int x = 0, y = 0;
};

} // namespace

Image testPatch(const std::string& assets, bool night) {
    return Patch(assets, night).draw();
}

} // namespace art
