#include "frame/ui/screen_metrics.hpp"

namespace plotmere {

ScreenMetrics ScreenMetrics::atStartUp(engine::Bounds visible) {
    ScreenMetrics screen{visible.xMin, visible.yMin, visible.width(), visible.height()};
    screen.cornerOffset = screen.W > 1150 ? 50 : screen.W > 1050 ? 40 : 30;
    return screen;
}

ScreenMetrics ScreenMetrics::forCity(engine::Bounds visible) {
    // The slack keeps a width that is whole but for rounding from losing a point.
    ScreenMetrics screen{visible.xMin, visible.yMin, std::floor(visible.width() + 1e-6),
                         std::floor(visible.height() + 1e-6)};
    screen.cornerOffset = screen.W > 1150 ? 50 : screen.W >= 1050 ? 40 : 20;
    screen.closeButtonX = screen.originX + screen.W - screen.cornerOffset - 20;
    return screen;
}

} // namespace plotmere
