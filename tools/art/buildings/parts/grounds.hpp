#pragma once

#include "art/buildings/parts/palette.hpp"
#include "art/kit/nature.hpp"
#include "art/kit/street.hpp"
#include "art/pipeline/lot.hpp"

// Dressed lots. Each keeps to a strip along the south and east edges and leaves the rest to the building.
namespace art {

struct Garden {
    double path = 8;  ///< The x of the path from the front door to the street.
    double drive = 0; ///< The x of the drive; 0 for none.
    Tree tree = Tree::Oak;
    Fence fence = Fence::Picket;
};

/// The front garden of a house that stands north of y = 13 on one tile.
void garden(Lot& m, const Garden& plan);
/// Paving, with lamps and passers-by.
void pavement(Lot& m, Hex colour = 0xd2cdc3);
/// A pavement lined with trees.
void forecourt(Lot& m, Tree kind = Tree::Oak, Hex colour = 0xd2cdc3);
/// Grass with a lit path to the middle of the south edge and trees at the corners.
void lawns(Lot& m, Tree kind = Tree::Oak);
/// Hard standing inside a wire fence.
void yard(Lot& m, const Material& surface = concrete(0xb9b7b0));

constexpr double quayHeight = 1.4;

/// A concrete deck in the water, with fenders and bollards.
void quay(Model& m, Rect area);
/// Planks on piles.
void jetty(Model& m, Rect area, double height = 1);
/// Gravel, wide enough for two.
void footpath(Model& m, const Outline& through, double width = 2);
/// A pool with a stone rim, at any height.
void basin(Model& m, Rect area, double z = 0, Hex colour = 0x4aaed6);

void trees(Model& m, const Outline& spots, double height = 7, Tree kind = Tree::Oak, double z = 0);
void treeRow(Model& m, const Outline& line, double spacing, double height = 7, Tree kind = Tree::Oak,
             double z = 0);
/// Trees that stand loosely about `spacing` apart.
void grove(Model& m, Rect area, double spacing, double height = 8, Tree kind = Tree::Oak, Hex leaves = 0);
void bushes(Model& m, const Outline& spots, Hex blossom = 0, double z = 0);
void lamps(Model& m, const Outline& spots, double z = 0);
void parasols(Model& m, const Outline& spots, Hex colour, double z = 0);
/// Masts that light the middle of `area` from its corners.
void floodlights(Model& m, Rect area, double height = 13);
void herd(Model& m, Rect area, int count, const Material& coat, Hex head, double scale = 1.2);

/// A line that closes on its first point.
Outline loop(Outline outline);

} // namespace art
