#pragma once

#include "city/networks/edit_cache.hpp"

namespace plotmere {

/// A tile that the bulldozer is to clear, and of what.
struct BulldozeMark {
    enum class Type {
        selected, ///< inside the rectangle: its networks and its tree
        tunnel,
        bridge,
        overpass,    ///< chosen by itself: the overpass, but not what lies beneath
        overpassRun, ///< outside the rectangle; an overpass that crosses this one stays
    };

    TilePos tile{};
    Type type = Type::selected;
    /// The way that a tunnel or an overpass run goes.
    Axis axis = Axis::alongY;
};

/// The area grown to whole bridges and overpasses and, from a single mouth, to the whole tunnel.
std::vector<BulldozeMark> markForBulldozing(const City& city, TileArea area);

/// A tree that was not bought with gold.
bool holdsOrdinaryTree(const Tile& tile);
bool hasAnythingToClear(const City& city, const BulldozeMark& mark);

/// Clears the marked tiles of `area`, and mends the networks around its border and the marks beyond it: what
/// is left of any network there as a lone piece goes too. Returns the number of trees felled.
int bulldoze(City& city, EditCache& cache, const std::vector<BulldozeMark>& marks, TileArea area);

} // namespace plotmere
