#include "scene/overlay/overlays.hpp"

namespace plotmere {

bool Overlays::show(OverlayRequest request) {
    const Maker& make = makers[request.index()];
    if (!make)
        return false;
    const auto sceneName = std::visit([](const auto& screen) { return screen.sceneName; }, request);
    vistrel.showOverlay(sceneName, [&make, request = std::move(request)] { return make(request); });
    return true;
}

void Overlays::close(OverlayResult result, Removal removal) {
    setResult(std::move(result));
    vistrel.hideOverlay(removal);
}

void Overlays::handOver(OverlayRequest next, OverlayResult result) {
    close(std::move(result));
    show(std::move(next));
}

} // namespace plotmere
