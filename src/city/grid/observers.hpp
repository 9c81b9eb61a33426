#pragma once

#include "frame/core/map_constants.hpp"

namespace plotmere {

/// Whoever shows the city. The rules call it after they have changed a tile; by itself it shows nothing.
class TileObserver {
public:
    virtual ~TileObserver() = default;

    /// The ground, the water or a network piece of a map tile.
    virtual void groundChanged(TilePos) {}
    virtual void subwayChanged(TilePos) {}
    /// The tile's building is gone, another one, or back from the undo cache.
    virtual void buildingChanged(TilePos) {}
    /// `from` is empty now. The picture at `to` is left to the tool that moved it.
    virtual void buildingMoved(TilePos /*from*/, TilePos /*to*/) {}
    /// Called just before a bridge piece is cleared, so that its picture can break away.
    virtual void bridgeDestroyed(TilePos) {}
    /// Called just after a tile has lost its tunnel or overpass piece.
    virtual void pieceDestroyed(TilePos) {}

    /// A run of changes is complete: the view is due to catch up, gradually or at once.
    virtual void refreshView() {}
    virtual void refreshWholeView() {}

    /// Station tracks may have come or gone.
    virtual void transportRebuilt() {}
    /// Every tile has been emptied. The next map arrives without a call for each tile.
    virtual void mapRemoved() {}
    /// A whole map has arrived, and none of its tiles is drawn yet.
    virtual void mapPlaced() {}

    virtual bool isVisible(TilePos) const { return false; }
};

/// Whoever runs the vehicles; by itself it runs none.
class TrafficObserver {
public:
    virtual ~TrafficObserver() = default;

    /// The navigable water has been derived anew.
    virtual void updateBoats() {}

    /// A new marina or station calls for a fresh set of vehicles.
    virtual void restartBoats() {}
    virtual void restartMonorail() {}
    virtual void restartTrains() {}
};

} // namespace plotmere
