#pragma once

#include "art/core/digest.hpp"
#include "art/model/mesh.hpp"

namespace art {

/// Where a point of a model falls in a picture at the world's scale (120 pixels a tile), from the
/// picture of the model's origin. The camera looks down at 30 degrees from the south-east.
inline Vec2 project(Vec3 point) {
    constexpr double pixelsPerMetreUp = 3.6742346141747673;
    return {(point.x - point.y) * 3, (point.x + point.y) * 1.5 - point.z * pixelsPerMetreUp};
}

/// The point at height `z` that `project` puts at `pixel`.
inline Vec3 unproject(Vec2 pixel, double z) {
    const double sum = (pixel.y - project({0, 0, z}).y) / 1.5;
    return {(sum + pixel.x / 3) / 2, (sum - pixel.x / 3) / 2, z};
}

struct View {
    int width = 0;
    int height = 0;
    Vec2 origin{0}; ///< The pixel on which the model's origin falls.
    double zoom = 1;
    /// All that lies outside these bounds in x and y counts as a holdout. A piece of a network is
    /// modelled with its neighbours and cut from them, so that light and shade carry on across the joint.
    Vec2 keepFrom{-1e9};
    Vec2 keepTo{1e9};
    int samplesAcross = 4; ///< A pixel takes the square of this many rays.
    float shadowFade = 6;  ///< Caught shadows die away over this many pixels at the picture's edge.
};

struct Bounds {
    Vec2 low{1e9};
    Vec2 high{-1e9};
};

/// What the solid parts of a mesh cover, in the pixels of `project`. What lies below `floor` is hidden.
Bounds projectedBounds(const Mesh& mesh, double floor = 0);

/// The smallest view that has the point `centre` in its middle and `margin` pixels around the mesh.
View viewAround(const Mesh& mesh, Vec3 centre, double zoom = 1, int margin = 2);

/// Covers all that decides the pictures of a mesh, the tracer's own code included.
Digest digestOf(const Mesh& mesh, const View& view);

} // namespace art
