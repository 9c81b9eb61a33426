/*
 * Turns the city's tiles into a flat list of marks for the map to draw. For each tile, the layers
 * that are switched on are asked in drawing order which frame of the sheet of ways they show
 * there. Special pieces are first folded to a plain way by tables of piece ranges.
 */
#include "screens/city_map/transport_layers.hpp"

#include "city/grid/city.hpp"
#include "city/networks/pieces.hpp"

#include <optional>
#include <span>

namespace plotmere {
namespace {

using enum TransportLayer;

// Marks on one tile come out in this order, so later layers lie over earlier ones. A layer missing
// here would show nothing, even when switched on.
constexpr std::array bottomToTop{subway, tunnels, paths, roads, monorail, railway, overpass, runways};

/// Bridges, stations and the like are shown as the plain way that they carry.
struct Fold {
    // Both ends count: {17, 19, 13} turns pieces 17, 18 and 19 into frame 13.
    int first;
    int last;
    int frame;
};

constexpr auto roadFolds =
    std::to_array<Fold>({{17, 19, 13}, {20, 22, 14}, {23, 23, 13}, {24, 24, 14}, {25, 25, 13}, {26, 26, 14}});
constexpr auto monorailFolds =
    std::to_array<Fold>({{17, 19, 13}, {20, 22, 14}, {23, 24, 9}, {25, 26, 10}, {27, 28, 11}, {29, 30, 12}});
constexpr auto railwayFolds = std::to_array<Fold>({{23, 23, 13},
                                                   {24, 24, 14},
                                                   {25, 25, 13},
                                                   {26, 26, 14},
                                                   {27, 28, 9},
                                                   {29, 30, 10},
                                                   {31, 32, 11},
                                                   {33, 34, 12}});

// A piece outside the ranges is its own frame: railway piece 28 gives 9, but piece 5 stays 5.
int folded(int piece, std::span<const Fold> folds) {
    for (const Fold& fold : folds)
        if (piece >= fold.first && piece <= fold.last)
            return fold.frame;
    return piece;
}

/// Nothing when the layer has no mark on the tile.
std::optional<int> frameOf(TransportLayer layer, const Tile& tile, const TileStats& stats) {
    // Frame 0 stands for a whole tile, so a way whose piece is 0 must give no mark at all.
    const auto way = [](bool isThere, int frame) {
        return isThere && frame > 0 ? std::optional(frame) : std::nullopt;
    };
    const auto wholeTile = [](bool isThere) { return isThere ? std::optional(0) : std::nullopt; };
    switch (layer) {
    case roads: return way(tile.isRoad, folded(stats.roadTile, roadFolds));
    case overpass: return way(tile.isOverpass, stats.overpassTile);
    // Pieces above 16 share the frames from 1 up: 17 becomes 1, while 16 stays 16.
    case paths: return way(tile.isPath, stats.pathTile > 16 ? stats.pathTile - 16 : stats.pathTile);
    case monorail: return way(tile.isRailway, folded(stats.monorailTile, monorailFolds));
    case railway: return way(tile.isTrack, folded(stats.railwayTile, railwayFolds));
    case subway: return wholeTile(tile.isSubway);
    case tunnels: return wholeTile(tile.isTunnel);
    case runways: return wholeTile(tile.building && tile.building->isRunway);
    }
    return std::nullopt;
}

} // namespace

std::vector<TransportMark> transportMarks(const City& city, LayerSwitches switches) {
    std::vector<TransportMark> marks;
    for (const TilePos at : wholeMap) {
        const Tile& tile = city.buildings[at];
        for (const TransportLayer layer : bottomToTop) {
            if (!switches[indexOf(layer)])
                continue;
            // Tests that a frame is there, not its value, as 0 is a valid frame.
            if (const std::optional<int> frame = frameOf(layer, tile, city.tileStats[at]))
                marks.push_back({layer, at, *frame, layer != tunnels && isTunnelExit(tile)});
        }
    }
    return marks;
}

} // namespace plotmere
