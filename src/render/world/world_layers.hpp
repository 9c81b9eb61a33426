#pragma once

#include "city/grid/isometric.hpp"
#include "engine/graphics/group.hpp"

#include <optional>
#include <string_view>

namespace plotmere {

/// A world point as a position within any of the world's layers.
constexpr engine::Point toPoint(WorldPoint point) {
    return {point.x, point.y};
}

constexpr engine::Point tileCentre(TilePos tile) {
    return toPoint(gridToScreenXY(tile));
}

/// The part of the world that is on the screen, between the centres of the tiles under its corners.
struct ViewRect {
    static constexpr double margin = 300;

    /// The frame that the minimap draws.
    engine::Bounds exact;
    /// Widened by the margin: tiles and traffic within it are shown.
    engine::Bounds widened;
};

/// The groups of the city scene. They are made in the order of their declaration, bottom first.
class WorldLayers {
public:
    /// The world starts centred, at the zoom at which play begins.
    WorldLayers(engine::Group parent, double yScaleOffset);
    ~WorldLayers();
    WorldLayers(const WorldLayers&) = delete;
    WorldLayers& operator=(const WorldLayers&) = delete;

    /// Holds everything that is seen; the scene moves it into its own view.
    const engine::Group root;

    /// The world, which the camera pans and zooms.
    const engine::Group masterDisplayGroup = root.addGroup();

    // Above the world, in screen points.
    const engine::Group weatherDisplayGroup = root.addGroup();
    const engine::Group screenCaptureDisplayGroup = root.addGroup();
    const engine::Group uiDisplayGroup = root.addGroup().setAlpha(0);
    const engine::Group tutorialDisplayGroup = root.addGroup().setAlpha(0);
    const engine::Group popupDisplayGroup = root.addGroup();
    /// On top of the screen, not in the scene: the fireworks bring it before every overlay.
    const engine::Group fireworksDisplayGroup;

    // The world's layers. The renderer fills those that begin with `display_`.
    const engine::Group tunnelDisplayGroup = addSortedLayer().setAlpha(0);
    const engine::Group display_subwayDisplayGroup = addSortedLayer().setAlpha(0);
    const engine::Group subwayOverlayDisplayGroup = addLayer();
    const engine::Group waterDisplayGroup = addLayer();
    const engine::Group display_landDisplayGroup = addLayer();
    const engine::Group landHighlightDisplayGroup = addLayer();
    const engine::Group eyeToolDisplayGroup = addLayer();
    const engine::Group gridDisplayGroup = addLayer().setAlpha(0);
    const engine::Group boatDisplayGroup = addLayer();
    const engine::Group display_pathDisplayGroup = addSortedLayer();
    const engine::Group display_roadDisplayGroup = addSortedLayer();
    const engine::Group display_trackDisplayGroup = addSortedLayer();
    const engine::Group peopleDisplayGroup = addLayer().setVisible(false);
    const engine::Group carDisplayGroup = addLayer();
    const engine::Group trainDisplayGroup = addLayer();
    const engine::Group display_railwayDisplayGroup = addSortedLayer(); ///< the monorail's track
    const engine::Group monorailDisplayGroup = addLayer();
    const engine::Group ghostDisplayGroup = addLayer();
    const engine::Group display_overpassDisplayGroup = addSortedLayer();
    const engine::Group carOverpassDisplayGroup = addLayer();
    const engine::Group graphDisplayGroup = addLayer().setAlpha(0);
    const engine::Group runwayHighlightDisplayGroup = addLayer();
    const engine::Group AoEDisplayGroup = addLayer();
    const engine::Group display_buildingDisplayGroup = addSortedLayer();
    const engine::Group eyeToolLevelDisplayGroup = addLayer();
    const engine::Group tunnelHighlightDisplayGroup = addLayer();
    const engine::Group advancedModeDisplayGroup = addLayer().setAlpha(0);
    const engine::Group balloonDisplayGroup = addLayer();
    const engine::Group planeDisplayGroup = addLayer();
    const engine::Group cloudDisplayGroup = addLayer();
    const engine::Group overlayDisplayGroup = addLayer();
    const engine::Group overlayUIDisplayGroup = addLayer();
    const engine::Group messageDisplayGroup = addLayer();

    /// The holding layer, never drawn: the graphics of tiles away from the view wait here.
    const engine::Group hiddenDisplayGroup;

    /// Written by the renderer; all 0 until play begins.
    ViewRect viewRect;

    double zoom() const { return masterDisplayGroup.xScale(); }
    WorldPoint screenToWorld(engine::Point point) const;
    engine::Point worldToScreen(WorldPoint point) const;
    /// The tile under a point of the screen. It may lie off the map.
    TilePos screenXYToGrid(engine::Point point) const { return worldXYToGrid(screenToWorld(point)); }

    /// Puts an object among the buildings, where it stays in the order of its depth, also when that changes.
    void insertIntoBuildingsGroup(const engine::Node& object) const {
        display_buildingDisplayGroup.insert(object);
    }

    /// Empties the world, but for the water, the grid lines and the balloon.
    void removeMap() const;

private:
    engine::Group addLayer() const { return masterDisplayGroup.addGroup(); }
    engine::Group addSortedLayer() const { return addLayer().setDepthSorted(); }
};

} // namespace plotmere
