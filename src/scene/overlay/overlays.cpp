/*
 * Opens a screen through the maker stored at its request's variant index, and closes one by
 * storing the result before hideOverlay, since the city scene takes it during that call.
 */
#include "scene/overlay/overlays.hpp"

namespace plotmere {

void Overlays::show(OverlayRequest request) {
    const Maker& make = makers[request.index()];
    // Read before the request is moved into the lambda below.
    const auto sceneName = std::visit([](const auto& screen) { return screen.sceneName; }, request);
    vistrel.showOverlay(sceneName, [&make, request = std::move(request)] { return make(request); });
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
