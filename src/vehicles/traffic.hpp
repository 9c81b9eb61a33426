#pragma once

#include "city/grid/observers.hpp"
#include "vehicles/balloon_rewards.hpp"
#include "vehicles/traffic_counts.hpp"

#include <memory>

namespace engine {
class Log;
}

namespace plotmere {

class City;
class Language;
class SceneManager;
class Sfx;
class WorldRendering;

/// Builds and owns everything that moves through the city, and is the city's traffic observer for as long as
/// it lives. Nothing moves until `enableAllAnimations`.
///
/// Each kind has up to four switches: `enable` builds it anew from the map, `disable` removes it, `stop`
/// hides and freezes it while its network is edited, and `start` brings it back once the transport data have
/// been rebuilt. With the animation detail off, `enable`, `start` and `check` do nothing. Any call may be
/// repeated.
class Traffic final : public TrafficObserver {
public:
    struct Needs {
        City& city;
        GameStats& gameStats;
        WorldRendering& world;
        const SceneManager& vistrel;
        const Language& language;
        Sfx& sfx;
        const engine::Log& log;
        std::uint64_t seed = 0;
    };

    explicit Traffic(const Needs& needs);
    ~Traffic() override;

    /// Null shows nothing, as at the start.
    void setRewards(BalloonRewards* display);

    /// Starts the particles and then each kind, 30 ms apart, and last sets `canAnimate`.
    void enableAllAnimations();
    /// Removes all but the balloon, stops the particles and clears `canAnimate`. Call it before the map goes.
    void disableAllAnimations();

    /// These four take the pedestrians along.
    void enableCars();
    void disableCars();
    void stopCars();
    void startCars();

    void enablePeople();
    void disablePeople();
    void stopPeople();
    void startPeople();
    /// For every change of the zoom: pedestrians come and go as it crosses `map::zoomLevelForPeople`.
    void showPeopleForZoom();

    void enableTrains();
    void disableTrains();
    void stopTrains();
    void startTrains();
    bool isATrainHere(TilePos tile) const;

    void enableMonorail();
    void disableMonorail();
    void stopMonorail();
    void startMonorail();
    bool isAMonorailHere(TilePos tile) const;

    /// Speedboats, yachts and ships. Enabling derives the navigable water first.
    void enableBoats();
    void disableBoats();

    /// After `rebuildTransportation`: removes those whose runway, heliport or port is gone, and gives one to
    /// each site that has none.
    void checkAeroplanes();
    void checkHelicopters();
    void checkBoats();

    /// Sends the balloon across the map, now and every half hour from now.
    void newBalloon();

    TrafficCounts counts() const;

    void updateBoats() override;
    /// Leaves the ships alone.
    void restartBoats() override;
    void restartMonorail() override;
    void restartTrains() override;

private:
    struct Movers;

    std::unique_ptr<Movers> movers;
};

} // namespace plotmere
