#pragma once

#include "art/model/model.hpp"

namespace art {

enum class Tree {
    Oak,
    Maple,
    Birch,
    Poplar,
    Cypress,
    Fir,
    Pine,
    Palm,
    Willow,
    Cherry,
    Acacia,
    Fruit,
    Topiary,
    Cactus,
    Bamboo,
    Bare
};

/// `leaves` 0 stands for the kind's usual colour. Crowns are at most about 0.4 of the height in radius.
void tree(Model& m, Vec3 foot, double height = 8, Tree kind = Tree::Oak, Hex leaves = 0);
/// A mass of leaves that fills an ellipsoid.
void crown(Model& m, Vec3 centre, Vec3 radii, Hex leaves);
void bush(Model& m, Vec3 foot, double radius = 1, Hex leaves = 0x4a8f3a, Hex blossom = 0);
void hedge(Model& m, const Outline& line, double height = 1.3, double width = 1, Hex leaves = 0x3f8236);
/// `blossom` 0 mixes colours.
void flowerBed(Model& m, Rect area, Hex blossom = 0, double z = 0);
void boulder(Model& m, Vec3 foot, double radius, const Material& material = rock());
/// A hill; `roughness` from 0 (a smooth knoll) to 1 (a crag).
void mound(Model& m, Vec3 foot, Vec2 radii, double height, const Material& material, double roughness = 0.3);
/// An ellipse with a wandering edge, which stays within the radii.
Outline blob(Model& m, Vec2 centre, Vec2 radii);
void pond(Model& m, Vec2 centre, Vec2 radii);
/// Tilled ground with rows of plants along x; `fruit` 0 for none.
void crops(Model& m, Rect field, Hex leaves, double height = 1, double spacing = 1.8, Hex fruit = 0);
/// A four-legged animal about 2 metres long that faces east; scale it for a sheep or a horse.
void animal(Model& m, Place place, const Material& coat, Hex head);

} // namespace art
