/*
 * Composes the trees and benches beside roads and paths into one picture for each distinct
 * `RoadsideProps`. The slot tables say where trees may stand and which side each spot needs free;
 * `treeSpots` filters and sorts them, and `compose` draws the benches and then the trees.
 * `getTexture` does this once and keeps the picture. Day or night is not part of the key, so a
 * picture keeps the tint it was composed with until `destroy`.
 */
#include "render/caches/props_buffer.hpp"

#include "city/networks/pieces.hpp"
#include "engine/core/log.hpp"
#include "engine/graphics/canvas.hpp"
#include "frame/ui/assets_manager.hpp"
#include "render/caches/world_sheets.hpp"
#include "state/game_stats.hpp"

#include <algorithm>

namespace plotmere {

namespace {

using engine::Colour;
using engine::Point;

constexpr int pictureWidth = 120;
constexpr int pictureHeight = 80;

// In the picture, up lies to the upper right, right to the lower right, down to the lower left and
// left to the upper left.
constexpr Sides up = sideBit(Direction::north);
constexpr Sides down = sideBit(Direction::south);
constexpr Sides left = sideBit(Direction::west);
constexpr Sides right = sideBit(Direction::east);
/// Needs no side to be free.
constexpr Sides corner = 0;

struct Slot {
    Sides side;
    Point spot;
};

// Two trees for each side that the road leaves closed: four on a straight, an end or a bend, two
// on a T piece.
std::vector<Slot> roadSlots(int piece, bool hasCrossing) {
    using namespace road;
    // Must come before the switch, which would give a straight its full four trees. With a
    // crossing one tree stays on each side.
    if (hasCrossing && piece == straightY)
        return {{left, {-41, 8}}, {right, {8, 32}}};
    if (hasCrossing && piece == straightX)
        return {{up, {41, 8}}, {down, {-8, 32}}};
    switch (piece) {
    case endNorth:
    case endSouth:
    case straightY: return {{left, {-7, -9}}, {left, {-41, 8}}, {right, {42, 15}}, {right, {8, 32}}};
    case endEast:
    case endWest:
    case straightX: return {{up, {7, -9}}, {up, {41, 8}}, {down, {-41, 15}}, {down, {-8, 32}}};
    case northWest: return {{right, {42, 14}}, {right, {12, 21}}, {down, {-12, 21}}, {down, {-42, 14}}};
    case northEast: return {{left, {0, -11}}, {left, {-13, 0}}, {down, {-16, 20}}, {down, {0, 35}}};
    case southEast: return {{left, {-42, 10}}, {left, {-13, 4}}, {up, {13, 4}}, {up, {42, 10}}};
    case southWest: return {{up, {0, -11}}, {up, {13, 0}}, {right, {16, 20}}, {right, {0, 35}}};
    case teeEast: return {{left, {-7, -9}}, {left, {-41, 8}}};
    case teeSouth: return {{up, {7, -9}}, {up, {41, 8}}};
    case teeWest: return {{right, {42, 15}}, {right, {8, 32}}};
    case teeNorth: return {{down, {-41, 15}}, {down, {-8, 32}}};
    // A road crossing has no closed side and ends here, as does an unknown piece number.
    default: return {};
    }
}

// Unlike roads, paths also have trees in the corners of the tile, which stand whatever the
// neighbours are. `hasCrossing` plays no part here.
std::vector<Slot> pathSlots(int piece) {
    using namespace road;
    constexpr Slot topCorner{corner, {0, -10}}, bottomCorner{corner, {0, 36}};
    constexpr Slot leftCorner{corner, {-48, 14}}, rightCorner{corner, {48, 14}};
    switch (piece) {
    case endNorth:
    case endSouth:
    case straightY: return {{left, {-32, 14}}, {left, {-4, 0}}, {right, {32, 20}}, {right, {4, 34}}};
    case endEast:
    case endWest:
    case straightX: return {{up, {32, 14}}, {up, {4, 0}}, {down, {-32, 20}}, {down, {-4, 34}}};
    case northWest:
        return {{right, {40, 17}}, {right, {14, 24}}, {down, {-14, 24}}, {down, {-40, 17}}, topCorner};
    case northEast:
        return {{left, {0, -2}}, {left, {-10, 10}}, {down, {-10, 22}}, {down, {0, 34}}, rightCorner};
    case southEast:
        return {{left, {-40, 17}}, {left, {-14, 11}}, {up, {14, 11}}, {up, {40, 17}}, bottomCorner};
    case southWest: return {{up, {10, 10}}, {up, {0, -2}}, {right, {0, 34}}, {right, {10, 22}}, leftCorner};
    case teeEast: return {{left, {-32, 14}}, {left, {-4, 0}}, rightCorner, bottomCorner};
    case teeSouth: return {{up, {32, 14}}, {up, {4, 0}}, leftCorner, bottomCorner};
    case teeWest: return {{right, {32, 20}}, {right, {4, 34}}, leftCorner, topCorner};
    case teeNorth: return {{down, {-32, 20}}, {down, {-4, 34}}, rightCorner, topCorner};
    case crossing: return {leftCorner, rightCorner, topCorner, bottomCorner};
    default: return {};
    }
}

/// A path's T piece has one on its closed side. Those left of the centre are mirrored.
struct Bench {
    int piece;
    Sides side;
    std::string_view frame;
    Point spot;
};

constexpr auto benches = std::to_array<Bench>({
    {road::teeNorth, down, "roadpropbenchupdown", {-18, 16}},
    {road::teeWest, right, "roadpropbenchupdown", {18, 16}},
    {road::teeEast, left, "roadpropbenchleftright", {-18, 0}},
    {road::teeSouth, up, "roadpropbenchleftright", {18, 0}},
});

} // namespace

// Level 0 has no trees. A straight road along y with its left side taken keeps {42, 15} and {8,
// 32}.
std::vector<Point> treeSpots(const RoadsideProps& props) {
    std::vector<Point> spots;
    if (props.level > 0)
        for (const Slot& slot :
             props.isRoad ? roadSlots(props.piece, props.hasCrossing) : pathSlots(props.piece))
            if ((props.freeSides & slot.side) == slot.side)
                spots.push_back(slot.spot);
    // Trees lower in the picture are drawn later and so stand in front. Equal heights keep their
    // table order, which makes the result the same each time.
    std::ranges::stable_sort(spots, {}, &Point::y);
    return spots;
}

engine::Picture PropsBuffer::getTexture(const RoadsideProps& props) {
    // Inserts an empty picture for a new key, which is then filled in place through the reference.
    engine::Picture& picture = pictures[props];
    if (!picture)
        picture = compose(props);
    return picture;
}

engine::Picture PropsBuffer::compose(const RoadsideProps& props) const {
    engine::Canvas canvas(display, {pictureWidth, pictureHeight});
    // Benches do not depend on the level, so a path at level 0 can still have one.
    for (const Bench& bench : benches)
        if (!props.isRoad && props.piece == bench.piece && (props.freeSides & bench.side) != 0)
            assetsManager.getImage(canvas.content(), bench.frame)
                .setPosition(bench.spot)
                .setXScale(bench.spot.x < 0 ? -1 : 1)
                .setFill(Colour::grey(gameStats.isNight ? 0.8 : 1));
    for (const Point spot : treeSpots(props))
        assetsManager.getImage(canvas.content(), fmt::format("treeprop{}", props.level))
            .setScale(props.isRoad ? 0.8 : 0.6)
            .setAnchor(0.5, 1)
            .setPosition({spot.x, spot.y + 2})
            .setFill(gameStats.isNight ? treeNightTint : engine::white);
    return canvas.still();
}

void PropsBuffer::debug() const {
    // One picture counts as 38,400 bytes, so fewer than 28 print as 0mb.
    log.print("props in props buffer = {}, using {}mb", pictures.size(),
              (pictures.size() * pictureWidth * pictureHeight * 4) >> 20);
}

} // namespace plotmere
