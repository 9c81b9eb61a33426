#pragma once

#include "engine/core/scope.hpp"
#include "engine/graphics/group.hpp"

namespace plotmere {

class WorldLayers;
struct GameStats;

/// What outlasts every map: the moving water with its glint, and the grid lines. It keeps the glint over
/// the view and takes on the night's colours by itself.
class Backdrop {
public:
    /// Without high-precision shaders there is no water surface.
    Backdrop(const WorldLayers& layers, const GameStats& gameStats, bool isHD);

private:
    void addWater();
    void addGridLines() const;
    void follow();
    void colour() const;

    const WorldLayers& layers;
    const GameStats& gameStats;
    engine::Shape water;
    engine::Image glint;
    bool isNight = false;
    engine::Scope scope;
};

} // namespace plotmere
