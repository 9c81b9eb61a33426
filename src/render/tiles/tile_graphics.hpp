#pragma once

#include "city/grid/grid.hpp"
#include "engine/graphics/group.hpp"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace plotmere {

/// How much of a tile has been drawn.
enum class Drawn : std::uint8_t { nothing, background, everything };

/// What lies under a building. A piece that the tile lacks is an empty handle.
struct BackgroundGraphics {
    engine::Image landGraphic;
    engine::Image pathGraphic;
    engine::Image roadGraphic;
    /// Street lights, an overpass's lights, or a crossroads' traffic light.
    engine::Node streetLightGraphic;
    engine::Image roadPropsGraphic;
    engine::Image trackGraphic;
    engine::Image railwayGraphic; ///< the monorail
    engine::Image bridgeGraphic;
    engine::Image subwayGraphic;
    engine::Image tunnelTopGraphic;
    engine::Image tunnelGraphic;
    engine::Image overpassGraphic;

    /// All but the two under the ground.
    std::array<engine::Node, 10> pieces() const {
        return {landGraphic,  pathGraphic,    roadGraphic,   streetLightGraphic, roadPropsGraphic,
                trackGraphic, railwayGraphic, bridgeGraphic, tunnelTopGraphic,   overpassGraphic};
    }

    /// For a crossroads: a sprite of two frames.
    engine::Sprite trafficLight() const { return engine::Sprite(streetLightGraphic); }
};

/// A launch site's rocket with its trails.
struct Rocket {
    engine::Image image;
    std::array<engine::Emitter, 2> trails;
};

struct Balloon {
    engine::Image image;
    engine::Point start;
};

/// The building whose base tile this is.
struct BuildingGraphics {
    /// Its origin is the tile's centre; it is mirrored with the building and holds all but the last two.
    engine::Group buildingGraphic;
    /// Takes the building's touches, through its mask and even while it is invisible.
    engine::Image image;
    engine::Image overlayGraphic; ///< the warning icon
    engine::Image gridViewGraphic;
    std::array<engine::Emitter, 2> emitters;
    std::vector<engine::Emitter> emitterGroup; ///< the fire
    std::array<engine::Sprite, 2> buildingAnimations;
    engine::Group rocketGraphic;                  ///< with a Rocket attached
    std::array<engine::Group, 2> balloonGraphics; ///< each with a Balloon attached
    engine::Image eyeToolGraphic;                 ///< the footprint, hidden until it is wanted
    engine::Image eyeToolUpgradeLevelGraphic;

    /// The variant on show of a building with parked cars; otherwise empty.
    std::string textureReference;
    /// The icon of `overlayGraphic`.
    std::string_view warning;
    bool isGrayed = false;
    /// The eye tool has hidden or faded the picture.
    bool ignoresTouches = false;
    bool footprintTakesTouches = false;

    /// The picture and its moving parts, which are greyed and darkened together.
    std::array<engine::Node, 3> body() const { return {image, buildingAnimations[0], buildingAnimations[1]}; }
};

struct TileShowing {
    /// The graphics are in the shown layers. Redrawing clears it until the renderer's next pass.
    bool isVisible = false;
    /// A launch, a flight or an eruption is under way; the tile stays shown until it ends.
    bool isAnimating = false;
    /// The ground has changed while the tile was far from the view, and is drawn again when it is shown.
    bool isGroundStale = false;
    Drawn drawn = Drawn::nothing;
};

/// The display objects of one tile.
struct TileGraphics : TileShowing, BuildingGraphics, BackgroundGraphics {};

/// Sets or clears the effect of an object or, through all levels, of what a group holds.
void setEffectWithin(const engine::Node& object, const std::optional<engine::Effect>& effect);

} // namespace plotmere
