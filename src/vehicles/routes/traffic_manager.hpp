#pragma once

#include "city/networks/pieces.hpp"
#include "frame/ui/scene_manager.hpp"
#include "vehicles/routes/route_table.hpp"
#include "vehicles/traffic_stage.hpp"

namespace plotmere {

/// Where a mover is on its network.
struct RouteMover {
    const Route* route = nullptr;
    /// Into the route's path. Below 0, the mover has that far to go underground before the path begins.
    int point = 0;
    TilePos tile;
    Piece kind = 0;
    /// False while it has lost its network and waits, unseen, for a new place.
    bool isValid = true;
    engine::Point position;

    const PathPoint& pathPoint() const { return route->path[std::max(point, 0)]; }
    bool isAboveGround() const { return isValid && point >= 0 && pathPoint().visible; }
};

/// The parts of the world in which movers move and are drawn.
struct Sight {
    engine::Bounds moving;
    engine::Bounds drawing;
};

/// Walks movers along the routes of a table, from tile to tile. Each kind of traffic derives from it and says
/// how a route is chosen and what a step is.
///
/// A frame steps every second or fourth mover by as many points, so all advance a point a frame on average.
template <class Mover>
class TrafficManager {
public:
    virtual ~TrafficManager() = default;

    std::span<const Mover> all() const { return movers; }
    int count() const { return static_cast<int>(movers.size()); }
    bool isRunning() const { return listener.isActive(); }

    /// Forgets what was learnt of the map.
    void updateMap() { respawnTiles.reset(); }

protected:
    struct Pace {
        /// Closer than this, movers are stepped twice as often. Absent, never.
        std::optional<double> smoothZoom;
        /// Frames underground for each tile of a tunnel.
        int tunnelPoints = 0;
    };

    /// How a mover comes onto a tile.
    struct Way {
        TilePos tile;
        Direction entry{};
        int pointsUnderground = 0;
    };

    enum class Arrival { none, nextTile, elsewhere };

    TrafficManager(const TrafficStage& stage, RouteTable table, Pace pace)
        : stage(stage), table(std::move(table)), pace(pace), scope(stage.scheduler()) {}

    /// The row of the table that a tile of the map has for this mover.
    virtual Piece kindAt(const Mover& mover, const Way& way) const = 0;
    /// Null refuses the tile. `isUnderWay` is false for a mover that is being put there.
    virtual const Route* chooseRoute(Mover& mover, const Way& way, RouteList routes, bool isUnderWay) = 0;
    virtual bool isRespawnTile(TilePos tile) const = 0;
    virtual void stepMover(Mover& mover, const Sight& sight) = 0;

    virtual Way wayOn(Mover& mover);
    virtual void beginFrame() {}
    virtual void groupsChanged() {}
    /// The mover is about to leave its tile, for the next or for anywhere.
    virtual void leaveTile(Mover&) {}
    /// It has been put on a tile out of nowhere, and has a route there.
    virtual void placed(Mover&) {}

    /// Puts a mover at the start of a route; without an entry, of a random one. False when there is none.
    bool place(Mover& mover, TilePos tile, std::optional<Direction> entry = {});
    void moveTo(Mover& mover, int point) const;
    void moveToRandomPoint(Mover& mover) const {
        moveTo(mover, stage.random.between(0, mover.route->length() - 1));
    }
    Arrival advance(Mover& mover, int points);

    /// Removes all movers.
    void destroyAllTraffic();
    void run();
    void freeze() { listener.cancel(); }
    /// Moves those whose tile has changed under them, and runs. Answers how many found no new place.
    int resume();

    /// The points of one step.
    int speed() const { return numGroups; }
    bool isSmooth() const { return numGroups == smoothGroups; }

    const TrafficStage& stage;
    const RouteTable table;
    /// Filled after `destroyAllTraffic` and before `run`; the movers stay where they are from then on.
    std::vector<Mover> movers;

private:
    static constexpr int smoothGroups = 2;
    static constexpr int coarseGroups = 4;

    void enterFrame();
    void changeGroups();
    bool enter(Mover& mover, const Way& way, bool isUnderWay);
    bool respawn(Mover& mover);

    Pace pace;
    int numGroups = coarseGroups;
    int groupIndex = 0;
    std::optional<std::vector<TilePos>> respawnTiles;
    engine::Task listener;
    engine::Scope scope;
};

template <class Mover>
void TrafficManager<Mover>::destroyAllTraffic() {
    freeze();
    for (Mover& mover : movers)
        leaveTile(mover);
    movers.clear();
    updateMap();
}

template <class Mover>
void TrafficManager<Mover>::run() {
    if (!isRunning())
        listener = scope.everyFrame([this] { enterFrame(); });
}

template <class Mover>
int TrafficManager<Mover>::resume() {
    updateMap();
    int invalid = 0;
    for (Mover& mover : movers) {
        if (mover.isValid && kindAt(mover, {mover.tile, mover.route->entryPoint}) == mover.kind)
            continue;
        leaveTile(mover);
        invalid += respawn(mover) ? 0 : 1;
    }
    run();
    return invalid;
}

template <class Mover>
void TrafficManager<Mover>::enterFrame() {
    if (stage.vistrel.isOverlay || !stage.vistrel.canOverlay || !stage.gameStats.canAnimate)
        return;
    beginFrame();
    changeGroups();

    const engine::Bounds view = stage.layers.viewRect.widened;
    const Sight sight{view, {view.xMin + 200, view.yMin + 250, view.xMax - 200, view.yMax - 250}};
    groupIndex = (groupIndex + 1) % numGroups;
    for (std::size_t i = groupIndex; i < movers.size(); i += numGroups)
        stepMover(movers[i], sight);
}

template <class Mover>
void TrafficManager<Mover>::changeGroups() {
    const double zoom = stage.layers.zoom();
    if (!pace.smoothZoom || !stage.gameStats.loaded || zoom == *pace.smoothZoom)
        return;
    const int groups = zoom > *pace.smoothZoom ? smoothGroups : coarseGroups;
    if (std::exchange(numGroups, groups) != groups)
        groupsChanged();
}

template <class Mover>
auto TrafficManager<Mover>::wayOn(Mover& mover) -> Way {
    const Direction travel = mover.route->exitPoint;
    Way way{step(mover.tile, travel), travel};
    if (!mover.route->endsInTunnel)
        return way;
    way.pointsUnderground = 2 * pace.tunnelPoints;
    while (map::contains(way.tile) && kindAt(mover, way) != mouthRoad(travel)) {
        way.tile = step(way.tile, travel);
        way.pointsUnderground += pace.tunnelPoints;
    }
    return way;
}

template <class Mover>
bool TrafficManager<Mover>::enter(Mover& mover, const Way& way, bool isUnderWay) {
    if (!map::contains(way.tile))
        return false;
    const Piece kind = kindAt(mover, way);
    const RouteList routes = table.routes(kind, way.entry);
    const Route* route = routes.empty() ? nullptr : chooseRoute(mover, way, routes, isUnderWay);
    if (!route)
        return false;
    mover.route = route;
    mover.tile = way.tile;
    mover.kind = kind;
    return true;
}

template <class Mover>
bool TrafficManager<Mover>::place(Mover& mover, TilePos tile, std::optional<Direction> entry) {
    if (!entry) {
        std::array<Direction, 4> open{};
        int found = 0;
        for (Direction travel : exitPoints)
            if (!table.routes(kindAt(mover, {tile, travel}), travel).empty())
                open[found++] = travel;
        entry = open[stage.random.between(0, found - 1)];
    }
    mover.isValid = enter(mover, {tile, *entry}, false);
    if (mover.isValid) {
        moveTo(mover, 0);
        placed(mover);
    }
    return mover.isValid;
}

template <class Mover>
bool TrafficManager<Mover>::respawn(Mover& mover) {
    if (!respawnTiles) {
        respawnTiles.emplace();
        for (TilePos tile : wholeMap)
            if (isRespawnTile(tile))
                respawnTiles->push_back(tile);
    }
    mover.isValid = !respawnTiles->empty() && place(mover, stage.random.pick(*respawnTiles));
    return mover.isValid;
}

template <class Mover>
void TrafficManager<Mover>::moveTo(Mover& mover, int point) const {
    mover.point = std::min(point, mover.route->length() - 1);
    mover.position = tileCentre(mover.tile) - engine::Point{0, map::tileH / 2} + mover.pathPoint().offset;
}

template <class Mover>
auto TrafficManager<Mover>::advance(Mover& mover, int points) -> Arrival {
    if (mover.isValid) {
        const int surplus = mover.point + points - mover.route->length();
        if (surplus < 0) {
            moveTo(mover, mover.point + points);
            return Arrival::none;
        }
        leaveTile(mover);
        if (const Way way = wayOn(mover); enter(mover, way, true)) {
            moveTo(mover, surplus - way.pointsUnderground);
            return Arrival::nextTile;
        }
    }
    respawn(mover);
    return Arrival::elsewhere;
}

} // namespace plotmere
