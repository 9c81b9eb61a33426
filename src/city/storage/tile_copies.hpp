#pragma once

#include "city/storage/saved_tiles.hpp"

#include <memory>
#include <mutex>
#include <vector>

namespace plotmere {

/// Copies of what the map's tiles save, for work on another thread. Their memory serves again: the fresh
/// pages of a new copy would cost the frame more than the copying does.
class TileCopies {
public:
    /// The copy goes back to be used again when its last holder lets go of it, on whichever thread.
    std::shared_ptr<const SavedTiles> copyOf(const Grid<Tile>& tiles);

private:
    struct Spares {
        std::mutex mutex;
        std::vector<std::unique_ptr<SavedTiles>> copies;
    };

    /// Shared with the copies, which may outlive this object.
    std::shared_ptr<Spares> spares = std::make_shared<Spares>();
};

} // namespace plotmere
