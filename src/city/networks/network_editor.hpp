#pragma once

#include "city/grid/player_notices.hpp"
#include "city/networks/edit_cache.hpp"

namespace plotmere {

struct BridgePlan;

enum class Surface { paved, dirt };

/// What one tap of a network, water or upgrade tool does to a map tile. Every change is recorded in the undo
/// cache first. Whether the tile may be tapped at all is the tool's question; nothing is charged or rebuilt.
class NetworkEditor {
public:
    NetworkEditor(City& city, EditCache& cache, PlayerNotices& notices)
        : city(city), cache(cache), notices(notices) {}

    /// Lays the network on a tile that lacks it and takes it off one that has it. Laid on water at the end of
    /// a line it bridges across to the far shore; taken off a bridge it takes the whole bridge.
    void toggle(NetworkKind kind, TilePos tile, Surface surface = Surface::paved);

    enum class Draw { now, later };
    /// Turns land into water and water into land, and says whether the tile is water now.
    bool addWater(TilePos tile, Draw draw = Draw::now);

    /// Sets the roadside decoration to `level`, or clears it when `apply` is false, which it is by default
    /// for level 0. Bridges, overpasses and the mouths of road tunnels take none.
    void upgradeRoad(TilePos tile, int level, std::optional<bool> apply = {});
    void upgradePath(TilePos tile, int level, std::optional<bool> apply = {});

private:
    /// The subway runs under anything.
    void addSubway(TilePos tile);
    void lay(NetworkKind kind, TilePos at, Surface surface);
    void layPlainPiece(NetworkKind kind, TilePos at, Surface surface, bool clearsBridge);
    void layBridge(NetworkKind kind, TilePos tapped, const BridgePlan& plan, Surface surface);
    Tile& clearForLaying(NetworkKind kind, TilePos at, Surface surface);

    void removePlainPiece(NetworkKind kind, TilePos at);
    void removeBridge(NetworkKind kind, TilePos tapped);
    void removeBridgePiece(NetworkKind kind, TilePos at);
    void tidyLanding(NetworkKind kind, TilePos at);

    void decorate(NetworkKind kind, TilePos at, int level, bool apply);
    void show(TilePos at);

    City& city;
    EditCache& cache;
    PlayerNotices& notices;
};

} // namespace plotmere
