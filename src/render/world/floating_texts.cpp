/*
 * Shows short messages that rise from a tile and fade away. A delayed message waits in the scope
 * and then takes the same path as an immediate one.
 */
#include "render/world/floating_texts.hpp"

#include "frame/core/numbers.hpp"
#include "frame/core/theme.hpp"
#include "frame/ui/texts.hpp"
#include "render/world/world_layers.hpp"
#include "state/game_stats.hpp"

namespace plotmere {

FloatingTexts::FloatingTexts(const WorldLayers& layers, const ui::Kit& kit, const GameStats& gameStats)
    : layers(layers), kit(kit), gameStats(gameStats), scope(layers.root.display().scheduler()) {}

void FloatingTexts::animateText(TilePos tile, const std::string& text, std::optional<engine::Millis> delay) {
    if (delay) {
        // Copies the text, as the caller's string may be gone by then. No delay is passed on, so
        // the second call shows the message.
        scope.after(*delay, [=, this] { animateText(tile, text); });
        return;
    }
    // A zero in either coordinate means no tile, and the text starts at the layer's origin.
    animateTextAt(tile.x != 0 && tile.y != 0 ? tileCentre(tile) - engine::Point{0, map::tileH / 2}
                                             : engine::Point{},
                  text);
}

void FloatingTexts::animateTextAt(engine::Point start, const std::string& text) {
    // About the same size on the screen at any zoom.
    const double size = mclamp(24 / layers.zoom(), 16, 40);
    ui::addText(kit, layers.messageDisplayGroup, start, text,
                {.size = size, .colour = engine::white, .width = 500, .font = theme::headingFont})
        .setAlpha(gameStats.isNight ? 0.75 : 1)
        .to(2000ms)
        .moveBy({0, -90})
        .alpha(0)
        .easing(engine::ease::inSine)
        .tag("animatedText")
        .removeAtEnd();
}

} // namespace plotmere
