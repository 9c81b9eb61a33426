#pragma once

#include "city/simulation/displays.hpp"
#include "frame/ui/kit.hpp"
#include "scene/events/ad_service.hpp"

namespace plotmere {

class Hud;
class Lifecycle;
class MessageBar;
class RecordKeeper;
struct GameStats;

/// One gold for each advert that was started, even if the game ended before the advert did.
class RewardedAdverts {
public:
    struct Needs {
        const ui::Kit& kit;
        GameStats& gameStats;
        RecordKeeper& recordKeeper;
        Hud& hud;
        MessageBar& messages;
        Lifecycle& lifecycle;
        Attachment<AdService>& adManager;
    };

    explicit RewardedAdverts(const Needs& needs) : use(needs), scope(needs.kit.scheduler()) {}

    /// Listens for rewards, and a little later pays what is owed from the last run.
    void start();
    /// False, after telling the player so, when there is none to show.
    bool startRewardedAdvert();

private:
    void playRewardedAdvert();
    void pay();

    Needs use;
    Task lostReward;
    Scope scope;
};

} // namespace plotmere
