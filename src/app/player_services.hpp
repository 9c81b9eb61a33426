#pragma once

#include "screens/adverts/ad_manager.hpp"
#include "screens/adverts/house_adverts.hpp"
#include "screens/exchange/bank.hpp"
#include "screens/settings/settings_needs.hpp"

namespace plotmere {

struct CityGame;
struct Foundation;

/// Provides the exchange and the settings, and owns what they need between openings.
class PlayerServices final : private PreferenceFollower {
public:
    PlayerServices(Foundation& base, CityGame& game);
    ~PlayerServices() override;

private:
    void follow(Preference changed) override;
    void followWeather();

    Foundation& base;
    CityGame& game;
    Bank bank;
    HouseAdverts houseAdverts;
    AdManager adManager;
    Scope scope;
};

} // namespace plotmere
