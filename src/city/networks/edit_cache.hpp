#pragma once

#include "city/grid/city.hpp"
#include "city/networks/network_kind.hpp"

namespace plotmere {

/// A tile that the open tool has changed.
struct TileEdit {
    TilePos tile{};
    bool added = false;           ///< its first change added something
    std::optional<int> treeIndex; ///< the forest tool's choice for the tile
    Tile restore;                 ///< as it was before its first change
};

/// The undo cache of the open edit tool. Tools change the map at once and record each tile here first.
class EditCache {
public:
    /// What differs between the tools.
    struct Mode {
        // Redrawn around the tiles that a cancel puts back.
        std::optional<NetworkKind> network;
        // Changing a tile a second time first brings back the tree that the first change felled.
        bool givesTreesBack = true;
    };

    explicit EditCache(City& city) : city(city) {}

    /// Opens a tool, with nothing recorded.
    void begin(Mode tool);
    /// Keeps the changes and forgets them.
    void clear();

    /// Call before changing a tile. Only its first record counts, and tiles off the map are ignored.
    void addMoveToCache(TilePos tile, bool added, std::optional<int> treeIndex = {});
    /// For a side effect on a tile: it is recorded if it is new here, and is never put back early.
    void recordOnce(TilePos tile);

    /// Puts back and redraws every tile, and empties the cache.
    void redrawFromCache();

    bool isInCache(TilePos tile) const { return map::contains(tile) && isRecorded[tile]; }
    /// In the order of the tiles' first changes.
    const std::vector<TileEdit>& uiMoves() const { return edits; }

private:
    void putBack(const TileEdit& edit);

    City& city;
    Mode mode;
    std::vector<TileEdit> edits;
    /// Spares a tool that changes the whole map a search for each tile.
    Grid<std::uint8_t> isRecorded;
};

} // namespace plotmere
