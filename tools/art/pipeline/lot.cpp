/*
 * Ties a building's model to the picture that its catalogue row describes. The front corner of the
 * footprint is drawn at the bottom centre, and `pointAt`, `headroom`, `view` and `faults` all
 * measure from that. Rows count in points and projections in pixels, two to the point.
 */
#include "art/pipeline/lot.hpp"

#include <fmt/core.h>

namespace art {

Lot::Lot(const Row& row, bool full) : Model(row.id), row(row), size(row.tiles() * tileSize), full(full) {
    // The role holds while `catcher` lives, so it ends with the constructor. The face reaches 2
    // metres past the footprint and lies just below the ground.
    const auto catcher = as(Role::ShadowCatcher);
    face(raised(area().inset(-2).outline(), -0.02), {});
}

void Lot::ground(const Material& material) {
    // A little too large, so that no gap shows between neighbours.
    patch(area().inset(-0.2), material);
}

Vec3 Lot::pointAt(Vec2 offset, double z) const {
    return unproject(project({size, size, 0}) + offset * 2.0, z);
}

double Lot::headroom(Vec2 spot) const {
    // The pixels from the picture's top down to the spot, divided by the pixels that one metre of
    // height takes up.
    return (view().origin.y + project({spot, 0}).y) / -project({0, 0, 1}).y;
}

View Lot::view() const {
    const Vec2 bottomCentre(row.width, row.height * 2);
    return {
        .width = row.width * 2, .height = row.height * 2, .origin = bottomCentre - project({size, size, 0})};
}

std::vector<std::string> Lot::faults() const {
    constexpr double tolerance = 1.5; // pixels
    const Bounds bounds = projectedBounds(mesh());
    const double bottom = project({size, size, 0}).y;
    const double needed = std::max(bottom - bounds.low.y, bottom);
    // One pixel over is forgiven: 201 pixels fit a height of 100, and 202 need 101.
    const int fitting = std::max(int(std::ceil((needed - 1) / 2)), row.width / 2);
    std::vector<std::string> found;
    if (needed > row.height * 2 + tolerance)
        found.push_back(fmt::format("clipped at the top: height {} would fit, not {}", fitting, row.height));
    else if (row.height - fitting > std::max(8, row.height / 8))
        found.push_back(
            fmt::format("much shorter than its picture: height {} would fit, not {}", fitting, row.height));
    const double spill =
        std::max({-bounds.low.x - row.width, bounds.high.x - row.width, bounds.high.y - bottom});
    if (spill > tolerance)
        found.push_back(fmt::format("clipped at a side or the bottom by {:.0f} pixels", spill));
    if (emitter && glm::distance(*emitter, Vec2(row.emitterX, row.emitterY)) > 1)
        found.push_back(fmt::format("the emitter belongs at {:.0f}, {:.0f}", emitter->x, emitter->y));
    return found;
}

} // namespace art
