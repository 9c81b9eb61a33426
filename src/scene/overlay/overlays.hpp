#pragma once

#include "engine/core/signal.hpp"
#include "frame/ui/scene_manager.hpp"
#include "scene/overlay/overlay_result.hpp"

#include <array>
#include <functional>
#include <memory>

namespace plotmere {

/// Opens overlay screens, and carries the result with which one closes to the city scene.
class Overlays {
public:
    using Removal = SceneManager::Removal;

    explicit Overlays(SceneManager& vistrel) : vistrel(vistrel) {}

    /// Says how the screen for one kind of request is made; it is made afresh at every opening:
    ///
    ///     overlays.provide<request::AddRoad>([&](const auto&) { return make_unique<...>(...); });
    template <class Request, class Maker>
    void provide(Maker make) {
        makers[OverlayRequest(Request{}).index()] = [make](const OverlayRequest& request) {
            return std::unique_ptr<Scene>(make(std::get<Request>(request)));
        };
    }

    /// A screen must have been provided for the request.
    void show(OverlayRequest request);

    /// Closes the open screen; the city scene has acted on the result when this returns.
    void close(OverlayResult result, Removal removal = Removal::now);
    /// The same with the result that was last set, if any.
    void close() { vistrel.hideOverlay(); }
    /// For a result that is to hold however the screen is closed later, also by the back key.
    void setResult(OverlayResult result) { overlayEndedResult = std::move(result); }
    bool hasResult() const { return !std::holds_alternative<result::None>(overlayEndedResult); }
    /// That of the screen that has been made and not yet closed; empty while there is none.
    std::string_view openName() const { return vistrel.overlayName(); }

    /// The open screen fades away over `time` and closes later, by `close`; it is not made again meanwhile.
    void fadeOut(Millis time) { vistrel.fadeOutOverlay(time); }

    /// Closes the open screen and opens another.
    void handOver(OverlayRequest next, OverlayResult result = result::NoUI{});

    /// For the city scene.
    OverlayResult takeResult() { return std::exchange(overlayEndedResult, {}); }

    /// The build menu is to forget its last tab and scroll position.
    engine::Signal<void()> buildingMenuCleared;

private:
    using Maker = std::function<std::unique_ptr<Scene>(const OverlayRequest&)>;

    SceneManager& vistrel;
    std::array<Maker, std::variant_size_v<OverlayRequest>> makers;
    OverlayResult overlayEndedResult;
};

} // namespace plotmere
