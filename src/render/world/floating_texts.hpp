#pragma once

#include "engine/core/geometry.hpp"
#include "engine/core/scope.hpp"
#include "frame/core/map_constants.hpp"

#include <optional>
#include <string>

namespace plotmere {

namespace ui {
struct Kit;
}
class WorldLayers;
struct GameStats;

/// Short texts that rise from a tile and fade.
class FloatingTexts {
public:
    FloatingTexts(const WorldLayers& layers, const ui::Kit& kit, const GameStats& gameStats);

    /// The text comes translated. A tile with a coordinate of 0 stands for the middle of the world.
    void animateText(TilePos tile, const std::string& text, std::optional<engine::Millis> delay = {});
    /// From a point of the world.
    void animateTextAt(engine::Point start, const std::string& text);

private:
    const WorldLayers& layers;
    const ui::Kit& kit;
    const GameStats& gameStats;
    engine::Scope scope;
};

} // namespace plotmere
