#pragma once

#include "vehicles/mover_picture.hpp"
#include "vehicles/routes/traffic_manager.hpp"
#include "vehicles/traffic_counts.hpp"
#include "vehicles/trail.hpp"

namespace plotmere {

struct Boat : RouteMover {
    MoverPicture picture;
    /// A speedboat's; it ends with the picture.
    Trail wake;
    /// Steps until a yacht is clear of the last bridge and returns among the buildings.
    int framesUntilInsertIntoBuildingsGroup = 0;
    bool isNearBridge = false;
};

/// The speedboats or the yachts, which wander the water from their marinas.
class Boats final : public TrafficManager<Boat> {
public:
    Boats(const TrafficStage& stage, BoatKind kind);

    void enable();
    void disable() { destroyAllTraffic(); }

private:
    Piece kindAt(const Boat& boat, const Way& way) const override;
    const Route* chooseRoute(Boat& boat, const Way& way, RouteList routes, bool isUnderWay) override;
    bool isRespawnTile(TilePos tile) const override;
    void stepMover(Boat& boat, const Sight& sight) override;
    void placed(Boat& boat) override;

    std::vector<TilePos> mooringsOf(TilePos marina) const;
    void launch(TilePos tile);
    void lookForBridges(Boat& boat) const;
    void drawSpeedboat(Boat& boat) const;
    void drawYacht(Boat& boat) const;

    const BoatKind boatType;
};

} // namespace plotmere
