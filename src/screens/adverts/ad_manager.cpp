/*
 * Supplies rewarded adverts from several networks and pays for those watched to the end. Each
 * network has a `Supply` that listens to it and keeps it loading; `play` takes the first one
 * loaded, settles consent if required, and shows it. The network's closing report then leads to
 * `completed` or `forfeit`, and the next load begins. `init` must have run online before there is
 * anything to show, except in the simulator.
 */
#include "screens/adverts/ad_manager.hpp"

#include "frame/core/limits.hpp"
#include "frame/core/run_state.hpp"
#include "state/game_stats.hpp"

namespace plotmere {
namespace {

constexpr engine::Millis retryDelay = 30s;

} // namespace

/// Keeps one network stocked: down the tiers until one loads, and from the top again after each advert.
class AdManager::Supply final : public AdListener {
public:
    // A network may report back before `start` returns, as `HouseAdverts` does, so the call waits
    // for the body, when all members are set.
    Supply(AdManager& manager, AdNetwork& network) : network(network), manager(manager) {
        network.start(*this);
    }

    void show() {
        isLoaded = false;
        network.show(tier, manager.use.gameStats.sound);
    }

    AdNetwork& network;
    bool isLoaded = false;

private:
    void started() override { load(1, 0ms); }

    void loaded() override {
        isLoaded = true;
        manager.use.gameStats.noFill = false;
    }

    // With three tiers, failures at 1 and 2 lead straight on to the next; one at 3 goes back to
    // tier 1 after 30 seconds.
    void failed() override {
        if (tier < network.tierCount())
            load(tier + 1, 0ms);
        else
            load(1, retryDelay);
    }

    void closed(bool earnedReward) override {
        earnedReward ? manager.completed() : manager.forfeit();
        load(1, 0ms);
    }

    // A new request cancels the one waiting, so at most one load is pending, and it reads `tier`
    // when it runs.
    void load(int next, engine::Millis delay) {
        isLoaded = false;
        tier = next;
        pendingLoad.cancel();
        pendingLoad = manager.scope.after(delay, [this] { network.load(tier); });
    }

    AdManager& manager;
    int tier = 1;
    engine::Task pendingLoad;
};

AdManager::AdManager(engine::Scheduler& scheduler, Needs needs) : use(std::move(needs)), scope(scheduler) {}

AdManager::~AdManager() = default;

void AdManager::init() {
    initRetry.cancel();
    if (use.isSim || !supplies.empty())
        return;
    if (!use.run.gameOnline) {
        initRetry = scope.after(retryDelay, [this] { init(); });
        return;
    }
    // The networks keep the address of their `Supply` as listener. Each is allocated on its own,
    // so that address holds when the vector grows.
    for (AdNetwork* network : use.networks)
        supplies.push_back(std::make_unique<Supply>(*this, *network));
}

bool AdManager::isAdAvailable() const {
    return !coolDown.isActive() && use.run.gameOnline &&
           use.gameStats.adsShown_Today < limits::maxAdsPerDay && (use.isSim || firstLoaded());
}

void AdManager::play() {
    if (use.isSim)
        return completed();
    if (Supply* supply = use.run.gameOnline ? firstLoaded() : nullptr)
        return showWithConsent(*supply);
    forfeit();
    use.apologise();
}

AdManager::Supply* AdManager::firstLoaded() const {
    for (const auto& supply : supplies)
        if (supply->isLoaded)
            return supply.get();
    return nullptr;
}

void AdManager::showWithConsent(Supply& supply) {
    // While the consent form is up, a further `play` is ignored.
    if (consentPoll.isActive())
        return;
    if (supply.network.consent() != Consent::required)
        return supply.show();
    supply.network.askForConsent();
    // The network has to report `asking` by the first poll, as `required` is taken for a refusal
    // and forfeits the reward. Any other answer shows the advert 200 ms later and ends the poll.
    consentPoll = scope.everyFrameWhile([this, &supply] {
        const Consent consent = supply.network.consent();
        if (consent == Consent::required)
            forfeit();
        else if (consent != Consent::asking)
            scope.after(200ms, [&supply] { supply.show(); });
        return consent == Consent::asking;
    });
}

void AdManager::completed() {
    // An advert that ends within the cool-down of the last one paid is neither counted nor
    // rewarded.
    if (coolDown.isActive())
        return forfeit();
    // The task does nothing when it fires; it serves as a clock whose `isActive` tells whether the
    // cool-down still runs.
    coolDown = scope.after(1s * limits::timeBetweenAds, [] {});
    ++use.gameStats.adsShown;
    ++use.gameStats.adsShown_Today;
    if (callback)
        callback();
}

// Otherwise the next start would take it for an advert that was cut off, and pay for it.
void AdManager::forfeit() {
    use.gameStats.notRewardedForAdView = false;
}

} // namespace plotmere
