#pragma once

#include "art/model/model.hpp"
#include "art/pipeline/catalogue.hpp"
#include "art/trace/view.hpp"

#include <optional>

namespace art {

/// The model of one building. Its footprint runs from (0, 0) at the back to (size, size) at the front.
/// Where the recipe lays no ground, the map shows through, under the building's shadow.
class Lot : public Model {
public:
    explicit Lot(const Row& row, bool full = false);

    /// Covers the whole footprint.
    void ground(const Material& material);

    Rect area() const { return {0, 0, size, size}; }
    Vec3 centre() const { return {size / 2, size / 2, 0}; }

    /// The point at height `z` that is drawn `offset` points from the bottom centre of the picture.
    Vec3 pointAt(Vec2 offset, double z) const;
    /// The point at height `z` at which particles appear that the game puts at `offset`, which it measures
    /// from the middle of the front tile.
    Vec3 emitterAt(Vec2 offset, double z) const { return pointAt(offset - Vec2(0, 15), z); }
    /// Marks where the row's particles belong, so that `faults` can hold the catalogue to it.
    void emitFrom(Vec3 source) { emitter = (project(source) - project(emitterAt({0, 0}, 0))) / 2.0; }
    /// The greatest height that the picture has room for above a spot.
    double headroom(Vec2 spot) const;

    View view() const;
    /// Says so when the model is cut off by its picture or leaves much of it empty, or when
    /// the row puts the particles elsewhere.
    std::vector<std::string> faults() const;

    const Row row;
    const double size;
    const bool full; ///< This is the "full" picture: add the moving parts, at rest.

private:
    std::optional<Vec2> emitter;
};

} // namespace art
