#pragma once

#include "frame/core/map_constants.hpp"

namespace engine {
struct TouchEvent;
}

namespace plotmere {

/// Whoever acts on touches on buildings; by itself it lets them all pass.
class BuildingTouches {
public:
    virtual ~BuildingTouches() = default;

    /// Any phase of a touch on the picture of the building drawn for that base tile; the event's target is
    /// the tile's `image`. Answers whether it consumed the touch.
    virtual bool buildingOnTouch(TilePos /*base*/, const engine::TouchEvent&) { return false; }
    /// A touch has ended on one of the eye tool's coloured footprints, with no tool open and no pan.
    virtual void footprintTouched(TilePos /*base*/) {}
};

} // namespace plotmere
