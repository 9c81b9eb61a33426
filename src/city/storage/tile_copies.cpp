#include "city/storage/tile_copies.hpp"

namespace plotmere {
namespace {

// A periodic save holds one from its start to its end, and a save of the record, or one at once, takes
// another meanwhile while the last is still being written: more than that only hold memory.
constexpr std::size_t mostSpares = 2;

} // namespace

std::shared_ptr<const Grid<Tile>> TileCopies::copyOf(const Grid<Tile>& tiles) {
    std::unique_ptr<Grid<Tile>> copy;
    {
        const std::scoped_lock lock(spares->mutex);
        if (!spares->grids.empty()) {
            copy = std::move(spares->grids.back());
            spares->grids.pop_back();
        }
    }
    if (copy)
        *copy = tiles;
    else
        copy = std::make_unique<Grid<Tile>>(tiles);

    return std::shared_ptr<Grid<Tile>>(copy.release(), [spares = spares](Grid<Tile>* used) {
        std::unique_ptr<Grid<Tile>> returned(used); // and freed outside the lock, unless it is kept
        const std::scoped_lock lock(spares->mutex);
        if (spares->grids.size() < mostSpares)
            spares->grids.push_back(std::move(returned));
    });
}

} // namespace plotmere
