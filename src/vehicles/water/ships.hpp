#pragma once

#include "vehicles/free_mover.hpp"
#include "vehicles/water/ship_ports.hpp"

namespace plotmere {

/// Sails from tile to tile as chance and the shore take it, and docks at any port of its kind that it meets.
class Ship final : public FreeMover {
public:
    /// The berth has a way out. `fleet` holds the ships that it keeps clear of.
    Ship(const TrafficStage& stage, const Fleet<Ship>& fleet, const Port& home, const Berth& berth,
         engine::Millis timeToSpawn);

    const Port home;
    const ShipKind type;

private:
    void sailFrom(Heading startDirection);
    void doMove(Heading direction);
    void endMove();
    void dock(const Berth& berth);
    void passUnderBridges();
    void keepDepth();

    bool canEnter(TilePos tile) const;
    bool canSail(Heading direction) const;
    std::optional<Heading> turnBy(int eighths) const;
    Heading getNewDirection() const;

    const Fleet<Ship>& fleet;
    const Look look;
    const engine::Image graphic;
    /// During a move, the one that it is moving to.
    TilePos tile;
    Heading currentDirection = 1;
    int canDockCountdown = 0;
    bool inBoatGroup = false;
    engine::Task bridgeRelease;
};

/// One ship for each port with a way out.
class Ships {
public:
    explicit Ships(const TrafficStage& stage) : stage(stage) {}

    void enable();
    void disable();
    /// Does nothing while they are disabled.
    void check();

    std::array<int, shipKindCount> countByKind() const;
    int count() const { return liveCount(ships); }

private:
    void giveEachPortAShip(engine::Millis stagger);

    const TrafficStage& stage;
    Fleet<Ship> ships;
    bool isEnabled = false;
};

} // namespace plotmere
