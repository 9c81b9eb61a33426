#pragma once

#include "frame/ui/scene_manager.hpp"
#include "frame/ui/texts.hpp"
#include "support/headed.hpp"

#include <stdexcept>

namespace support {

/// The engine with the interface kit on it.
struct HeadedKit : Headed {
    HeadedKit() {
        assetsManager.init();
        plotmere::ui::prepareFonts(display);
    }

    /// Where the topmost text that reads so is.
    std::optional<engine::Point> find(std::string_view text) const {
        std::optional<engine::Point> place;
        for (const auto& shown : display.visibleTexts())
            if (shown.text == text)
                place = shown.bounds.centre();
        return place;
    }

    void tapText(std::string_view text) { tap(find(text).value()); }

    plotmere::Language language{files, log};
    plotmere::AssetsManager assetsManager{display, log};
    plotmere::ScreenMetrics screen;
    plotmere::SceneManager vistrel{display, input};
    const plotmere::ui::Kit kit{display, input, assetsManager, language, screen, vistrel};
    /// Ends before the scene manager does, as a screen's scope would.
    engine::Scope owner{scheduler};
};

} // namespace support
