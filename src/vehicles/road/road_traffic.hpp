#pragma once

#include "vehicles/mover_picture.hpp"
#include "vehicles/road/road_fares.hpp"
#include "vehicles/road/road_spawns.hpp"
#include "vehicles/road/traffic_lights.hpp"
#include "vehicles/routes/collision_pause.hpp"
#include "vehicles/routes/traffic_manager.hpp"

namespace plotmere {

struct RoadVehicle : RouteMover, CollisionPause {
    CarType carType = 0;
    /// Frames left at a red light, its own or that of the queue it stands in.
    int trafficLightPause = 0;
    /// Tiles to enter before it may stop again.
    int hasStopped = 0;
    /// It has marked its tile as busy.
    bool holdsStop = false;
    bool isInView = false;

    /// It is drawn above the overpasses, and keeps to their routes where there are two to choose from.
    bool isOnOverpass = false;
    /// The points of its path at which that changes.
    std::optional<int> lowerAt;
    std::optional<int> raiseAt;

    MoverPicture picture;
};

/// Cars, buses, trucks and service vehicles. They heed the lights and each other only when seen from close
/// by.
class RoadTraffic final : public TrafficManager<RoadVehicle> {
public:
    RoadTraffic(const TrafficStage& stage, TrafficLights& lights);
    ~RoadTraffic() override { destroyAllTraffic(); }

    void enable();
    /// Replaces all vehicles. Those for which there is no route are left out.
    void createVehicles(const std::vector<RoadSpawn>& spawns);
    void disable();
    void stop();
    /// False when they are too few, or too lost, to go on as they are.
    bool start();

    RoadCounts counts;

private:
    Piece kindAt(const RoadVehicle& vehicle, const Way& way) const override;
    const Route* chooseRoute(RoadVehicle& vehicle, const Way& way, RouteList routes,
                             bool isUnderWay) override;
    bool isRespawnTile(TilePos tile) const override;
    void stepMover(RoadVehicle& vehicle, const Sight& sight) override;
    void beginFrame() override;
    void groupsChanged() override;
    void leaveTile(RoadVehicle& vehicle) override;
    void placed(RoadVehicle& vehicle) override;

    bool wantsToStop(const RoadVehicle& vehicle, const Way& way) const;
    void releaseStop(RoadVehicle& vehicle) const;
    bool isHeld(RoadVehicle& vehicle);
    void arrive(RoadVehicle& vehicle);
    void planLayerChanges(RoadVehicle& vehicle) const;
    void changeLayers(RoadVehicle& vehicle, int reached) const;
    void draw(RoadVehicle& vehicle) const;
    const RoadVehicle* blockerOf(const RoadVehicle& vehicle) const;
    void keepDistance(RoadVehicle& vehicle) const;

    bool isFullStepping() const { return isSmooth() && stage.hasFrameRate(30); }
    int redLightWait() const;
    const engine::Group& layerOf(const RoadVehicle& vehicle) const;
    void showLayers(bool isShown) const;

    TrafficLights& lights;
    RoadFares fares;
    /// Every valid vehicle, on its tile.
    Grid<std::vector<const RoadVehicle*>> registry;
};

} // namespace plotmere
