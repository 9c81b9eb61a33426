#pragma once

#include "render/tiles/tile_graphics.hpp"

#include <optional>

namespace plotmere {

class AssetsManager;
class City;
class WorldLayers;
struct GameStats;
struct ViewState;

/// What the grid view's open tab says of one tile.
struct Heat {
    static constexpr engine::Colour good{0, 0.5, 0};
    static constexpr engine::Colour bad{0.75, 0, 0};

    /// From -1 to 1. Only its size is drawn; the colour says whether it is good or bad.
    double gridView_Value = 0;
    engine::Colour gridView_Colour = engine::black;
    bool gridView_AddBar = false;

    /// What is added to the grey of the tile's building.
    engine::Colour tint() const { return gridView_Colour.scaled(std::abs(gridView_Value)); }
};

/// Which of the bar pictures, 0 to 10, stands for a value; none for a value of next to nothing.
std::optional<int> heatBarLevel(double value);

/// Shows the grid view's values: shades the ground, tints the pictures and puts bars on buildings.
class HeatMap {
public:
    HeatMap(const WorldLayers& layers, const City& city, Grid<TileGraphics>& graphics,
            const AssetsManager& assetsManager, const ViewState& view, const GameStats& gameStats);

    /// Replaces the last tab's values, on the ground and on every shown tile. `gridView` must be set.
    void show(Grid<Heat> values, bool gridViewDoNotColourLand = false);
    /// Takes the values, the shading and the bars away. The tints go with `TileDrawing::setFill`.
    void clear();

    /// Nothing, in black, while no values are shown.
    Heat at(TilePos tile) const { return heat ? (*heat)[tile] : Heat{}; }

    /// Tints one drawn tile, and gives it its bar.
    void showHeatMap(TilePos at);

private:
    void shadeGround();

    const WorldLayers& layers;
    const City& city;
    Grid<TileGraphics>& graphics;
    const AssetsManager& assetsManager;
    const ViewState& view;
    const GameStats& gameStats;
    std::optional<Grid<Heat>> heat;
    /// The shading of the whole map, as one picture.
    engine::Image graphGraphic;
};

} // namespace plotmere
