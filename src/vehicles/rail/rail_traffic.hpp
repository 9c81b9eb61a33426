#pragma once

#include "vehicles/mover_picture.hpp"
#include "vehicles/routes/collision_pause.hpp"
#include "vehicles/routes/traffic_manager.hpp"

namespace plotmere {

struct Train : RouteMover, CollisionPause {
    /// Path points from one car to the next.
    static constexpr std::size_t spacing = 16;

    struct TrailPoint : Pose {
        bool visible = true;
    };

    Train() = default;
    Train(Train&&) = default;

    bool isPassenger = true;
    /// Tiles to enter before it may stop again.
    int canStop = 0;
    bool isInView = false;
    /// The engine first.
    std::vector<MoverPicture> cars;
    /// Where the engine is and has been, newest first: the carriages follow it.
    std::deque<TrailPoint> carriagePath;

    const TrailPoint& placeOf(std::size_t car) const { return carriagePath[car * spacing]; }
};

/// What the railway and the monorail share: carriages, stops at stations and waiting for each other.
class RailTraffic : public TrafficManager<Train> {
public:
    void enable();
    void disable();
    void stop();
    void start();

    /// On the engine's tile, or one of the two behind it.
    bool isATrainHere(TilePos tile) const;
    /// Those sent out, including any that found no route.
    int total() const { return sentOut; }

protected:
    struct Rules {
        Piece TileTraffic::*kind;
        Pace pace;
        /// At a junction, one train in so many takes the first route.
        int firstRouteOdds;
        /// Below this frame rate trains pass through each other.
        double collisionFrameRate;
        /// For so many steps a new train is overlooked, since two may start on one tile.
        int startHoliday = 0;
    };

    struct Spawn {
        TilePos tile;
        /// Absent, a random one.
        std::optional<Direction> entry;
        bool isPassenger = true;
    };

    RailTraffic(const TrafficStage& stage, RouteTable table, const engine::Group& layer, Rules rules);

    virtual std::vector<Spawn> planTrains() const = 0;
    /// The names of a new train's pictures, the engine's first.
    virtual std::vector<std::string> formation(const Spawn& spawn) const = 0;
    virtual bool isPlatform(const Train& train, const Way& way) const = 0;

private:
    Piece kindAt(const Train& train, const Way& way) const override;
    const Route* chooseRoute(Train& train, const Way& way, RouteList routes, bool isUnderWay) override;
    bool isRespawnTile(TilePos tile) const override;
    void stepMover(Train& train, const Sight& sight) override;
    void placed(Train& train) override;

    void createTrain(const Spawn& spawn);
    void roll(Train& train);
    void keepDistance(Train& train) const;
    void draw(Train& train) const;

    const engine::Group layer;
    const Rules rules;
    int sentOut = 0;
};

} // namespace plotmere
