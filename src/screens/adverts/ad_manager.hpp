#pragma once

#include "engine/core/scope.hpp"
#include "scene/events/ad_service.hpp"
#include "screens/adverts/ad_network.hpp"

namespace plotmere {

struct GameStats;
struct RunState;

/// Keeps an advert loaded, shows one when asked, and counts those that earn their reward: no more than so
/// many a day, and one in any cool-down.
class AdManager final : public AdService {
public:
    struct Needs {
        GameStats& gameStats;
        const RunState& run;
        /// In the order in which they are tried.
        std::vector<AdNetwork*> networks;
        /// Tells the player that there is no advert.
        std::function<void()> apologise;
        /// The simulator pays at once and shows nothing.
        bool isSim = false;
    };

    AdManager(engine::Scheduler& scheduler, Needs needs);
    ~AdManager() override;

    /// Starts the networks, once. Offline it tries again every 30 seconds.
    void init() override;
    bool isAdAvailable() const override;
    /// Tests neither the daily limit nor the cool-down: ask `isAdAvailable` first.
    void play() override;
    void setCallback(std::function<void()> onReward) override { callback = std::move(onReward); }

private:
    class Supply;

    Supply* firstLoaded() const;
    void showWithConsent(Supply& supply);
    void completed();
    void forfeit();

    Needs use;
    std::vector<std::unique_ptr<Supply>> supplies;
    std::function<void()> callback;
    engine::Task initRetry;
    engine::Task consentPoll;
    engine::Task coolDown;
    engine::Scope scope;
};

} // namespace plotmere
