#pragma once

#include "city/networks/network_kind.hpp"

// Some trees are drawn to fit inside the corner piece of a path, a monorail or a railway.
namespace plotmere {

/// The tree may be planted on this piece.
bool fitsCorner(std::string_view treeId, NetworkKind kind, Piece piece);

/// The tree stays when its tile takes this piece in a redraw, as only two of each corner's trees do.
bool staysOnCorner(std::string_view treeId, NetworkKind kind, Piece piece);

} // namespace plotmere
