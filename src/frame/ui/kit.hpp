#pragma once

#include "engine/core/device.hpp"
#include "engine/graphics/display.hpp"
#include "frame/core/formatting.hpp"
#include "frame/core/language.hpp"
#include "frame/core/theme.hpp"
#include "frame/ui/assets_manager.hpp"
#include "frame/ui/screen_metrics.hpp"

namespace engine {
class Input;
}

namespace plotmere {

class SceneManager;

namespace ui {

/// What it takes to put anything on the screen. The constructors of controls and dialogs take it first.
struct Kit {
    engine::Display& display;
    engine::Input& input;
    const AssetsManager& assetsManager;
    const Language& language;
    /// Follows the window.
    const ScreenMetrics& screen;
    SceneManager& vistrel;
    engine::Platform platform = engine::Platform::desktop;

    template <class... Values>
    std::string translate(std::string_view key, const Values&... values) const {
        return language.translate(key, values...);
    }

    std::string commaValue(double value, Digits digits = Digits::shortened) const {
        return plotmere::commaValue(language, value, digits);
    }

    /// An atlas frame, placed.
    Image getImage(const Group& parent, std::string_view frameName, Point position = {},
                   std::optional<Size> size = {}) const {
        return assetsManager.getImage(parent, frameName, size).setPosition(position);
    }

    std::string_view textFont() const { return language.textFont(); }
    engine::Scheduler& scheduler() const { return display.scheduler(); }
};

} // namespace ui

} // namespace plotmere
