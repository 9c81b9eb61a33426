#include "scene/events/rewarded_adverts.hpp"

#include "frame/ui/dialogs.hpp"
#include "scene/events/currencies.hpp"
#include "scene/hud/hud.hpp"
#include "scene/hud/message_bar.hpp"
#include "scene/play/lifecycle.hpp"
#include "state/record_keeper.hpp"

namespace plotmere {

void RewardedAdverts::start() {
    use.adManager->setCallback([this] { playRewardedAdvert(); });
    lostReward = scope.after(10s, [this] {
        if (use.gameStats.notRewardedForAdView)
            pay();
    });
}

bool RewardedAdverts::startRewardedAdvert() {
    use.hud.sideIcons.showFreeGold(false, 250ms);
    if (!use.adManager->isAdAvailable()) {
        ui::msgbox(use.kit, scope, "free gold", "sorry an ad is not available at this time");
        return false;
    }
    // From here on the flag stands for this advert, so one from the last run is settled first.
    if (lostReward.isActive() && use.gameStats.notRewardedForAdView)
        pay();
    lostReward.cancel();
    use.gameStats.notRewardedForAdView = true;
    use.recordKeeper.saveData();
    use.adManager->play();
    return true;
}

void RewardedAdverts::playRewardedAdvert() {
    // An advert can leave the screen in another size.
    use.lifecycle.layoutScreen();
    scope.after(500ms, [this] { pay(); });
}

void RewardedAdverts::pay() {
    use.gameStats.notRewardedForAdView = false;
    use.gameStats.addGold(1);
    ++use.gameStats.rewardGold;
    use.recordKeeper.saveData();
    use.hud.animateResourcesIcon(Currency::gold, 1);
    use.messages.addMessage(creditMessage(use.kit.language, Currency::gold, 1), 500ms);
}

} // namespace plotmere
