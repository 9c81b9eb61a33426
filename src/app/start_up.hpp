#pragma once

#include "app/fault_watch.hpp"
#include "frame/ui/display_types.hpp"

namespace plotmere {

/// The steps of start-up that concern the city.
class CityStarter {
public:
    virtual ~CityStarter() = default;

    /// The record has been asked for some seconds ago; the world's caches can be made. Throws
    /// `UnreadableTable` when the game's tables cannot be read.
    virtual void prepareCity() = 0;
    /// The loading screen is up: go to the city scene.
    virtual void enterCity() = 0;
};

/// Brings the game up in three timed stages behind the splash: itself, then the services and the record,
/// then the terms and the loading screen.
class StartUp {
public:
    StartUp(Foundation& base, CityStarter& city);

    const FaultWatch& faults() const { return faultWatch; }

private:
    Text showSplash();
    bool canRunHere() const;
    void loadServices();
    void handOver();
    /// Tells the player that the installation is damaged, and ends the game once they have read it.
    void giveUp(std::string_view reason);
    void showTermsDialog();
    void showLoadingScreen();

    Foundation& base;
    CityStarter& city;
    FaultWatch faultWatch;
    Group logoSplashScreen;
    Scope scope;
};

} // namespace plotmere
