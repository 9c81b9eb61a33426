#include "city/storage/tile_copies.hpp"

namespace plotmere {
namespace {

// A periodic save holds one from its start to its end, the writer one that it is writing, one more may wait
// for the writer behind it, and a save takes another before it overtakes that one: with as many kept as can
// be held at once, a save finds one ready however the saves fall.
constexpr std::size_t mostSpares = 4;

} // namespace

std::shared_ptr<const SavedTiles> TileCopies::copyOf(const Grid<Tile>& tiles) {
    std::unique_ptr<SavedTiles> copy;
    {
        const std::scoped_lock lock(spares->mutex);
        if (!spares->copies.empty()) {
            copy = std::move(spares->copies.back());
            spares->copies.pop_back();
        }
    }
    if (!copy)
        copy = std::make_unique<SavedTiles>();
    copy->copy(tiles);

    return std::shared_ptr<SavedTiles>(copy.release(), [spares = spares](SavedTiles* used) {
        std::unique_ptr<SavedTiles> returned(used); // and freed outside the lock, unless it is kept
        const std::scoped_lock lock(spares->mutex);
        if (spares->copies.size() < mostSpares)
            spares->copies.push_back(std::move(returned));
    });
}

} // namespace plotmere
