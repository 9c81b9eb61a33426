#pragma once

#include "city/grid/city.hpp"
#include "city/networks/network_kind.hpp"

// Where a road, a path, a monorail or a railway may cross water. Nothing here changes a tile.
namespace plotmere {

/// The tile may carry a bridge piece or a bridge's landing. By the monorail's rule a road bridge is no
/// obstacle.
bool isFreeForBridge(const City& city, TilePos tile, bool monorailRule = false);

/// What would come of laying a network on a tile.
struct BridgePlan {
    enum class Outcome {
        plainPiece, ///< no bridge is called for
        refused,    ///< a plain piece too, but the player is told why
        bridge,
    };

    Outcome outcome = Outcome::plainPiece;
    Direction heading = Direction::north; ///< from the tapped tile towards the far shore
    int length = 0;                       ///< in tiles, the tapped one included
};

BridgePlan planBridge(const City& city, NetworkKind kind, TilePos tapped);

/// The indexBridge of the tile at `place` in a bridge of `length` tiles, counted from 0 at its low end.
int bridgePiece(NetworkKind kind, int length, int place);

} // namespace plotmere
