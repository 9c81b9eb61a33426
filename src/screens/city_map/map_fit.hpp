#pragma once

#include "engine/core/geometry.hpp"
#include "frame/core/map_constants.hpp"

#include <optional>

namespace plotmere {

/// The whole map, scaled down so that what the world draws fits a screen. Points count from the map's middle.
class MapFit {
public:
    /// The vertical squash of the picture, whatever the player has set for the city.
    static constexpr double squash = 0.9;
    /// Of the title band across the top of the screen, in screen points.
    static constexpr double bandHeight = 40;

    /// `world` is the size of all that the world draws, before it is scaled: the map, whatever stands out of
    /// it, and what flies over it. The map's middle is the screen's, and the map keeps clear of the title
    /// band and as far from the screen's foot.
    MapFit(engine::Size screen, engine::Size world);

    /// Of the world, across.
    double scale() const { return factor; }
    engine::Size tileSize() const { return {map::tileW * factor, map::tileH * factor * squash}; }
    engine::Size mapSize() const {
        return {tileSize().width * map::maxTilesX, tileSize().height * map::maxTilesY};
    }
    /// Of the marks laid over the picture: the map's width to the world's. A little below `scale`, as the
    /// world draws more than the map.
    double markScale() const { return mapSize().width / worldWidth; }

    /// The centre of the tile's diamond.
    engine::Point pointOf(TilePos tile) const;
    /// A point just off the map gives the tile at its edge; one further out, nothing.
    std::optional<TilePos> tileAt(engine::Point point) const;

private:
    double worldWidth;
    double factor;
};

} // namespace plotmere
