#include "scene/play/unopened_pages.hpp"

#include "engine/core/log.hpp"
#include "frame/ui/scene_manager.hpp"
#include "scene/hud/message_bar.hpp"
#include "scene/play/city_play.hpp"

namespace plotmere {
namespace {

/// How often a notice that waits for the city looks for it.
constexpr Millis lookAgain = 250ms;

} // namespace

UnopenedPages::UnopenedPages(const Needs& needs) : use(needs), scope(needs.kit.scheduler()) {
    use.device.unopened.connect(scope, [this](const std::string& url) { pageNotOpened(url); });
}

void UnopenedPages::pageNotOpened(const std::string& url) {
    // Told in every build: the player needs the address.
    use.log.warn(fmt::format("the page could not be opened; open it by hand: {}", url));
    isDue = true;
    if (tell() && !waiting.isActive())
        waiting = scope.every(lookAgain, [this] {
            if (!tell())
                waiting.cancel();
        });
}

bool UnopenedPages::tell() {
    if (!isDue)
        return false;
    if (!use.play.isSettled() || use.kit.vistrel.isOverlay)
        return true;
    use.messages.addMessage(use.kit.translate("the page could not be opened"), toldFor);
    isDue = false;
    return false;
}

} // namespace plotmere
