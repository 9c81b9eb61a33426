#pragma once

#include "engine/core/geometry.hpp"
#include "frame/core/map_constants.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace plotmere {

/// The touch that has pulled a building out of a menu, and is still down.
struct DragOut {
    /// On the screen.
    engine::Point position;
    int finger = 0;
};

/// One copy in the warehouse. Slots and copies count from 1.
struct StoredCopy {
    int slot = 1;
    std::optional<int> index;
    int upgrade = 0;
};

/// A building to be placed, and where it comes from.
struct PlacementOrder {
    /// An id that the catalogue lacks is refused.
    std::string building;
    /// The price is shown and taken. Whether it can be paid is the caller's question.
    bool charge = false;

    /// It goes on to drag the building.
    std::optional<DragOut> dragFrom{};
    /// The building to start beside and to face like; by default it starts at the middle of the screen.
    std::optional<TilePos> beside{};

    /// Leaves the warehouse when the placement is confirmed.
    std::optional<StoredCopy> placingWarehouseItem{};
    /// The gift that is collected when the placement is confirmed.
    std::optional<std::int64_t> placingNotificationID{};
    /// It can be moved about and looked at, but not confirmed.
    bool placementIsPreview = false;
};

} // namespace plotmere
