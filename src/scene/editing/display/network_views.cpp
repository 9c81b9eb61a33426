/*
 * Fades parts of the city so that one network stands out. `dimOtherNetworks` sets whatever opacity
 * it is given, so a second call with 1 and the same mode undoes the first. The subway view is a
 * pair of calls around one switch that sets the same layers both ways, and the traffic's
 * animations stand still in between.
 */
#include "scene/editing/display/network_views.hpp"

#include "frame/ui/effects.hpp"
#include "frame/ui/fade.hpp"
#include "render/world_rendering.hpp"
#include "scene/editing/display/highlights.hpp"
#include "scene/editing/editing_needs.hpp"
#include "vehicles/traffic.hpp"

namespace plotmere {
namespace {

void switchSubwayView(const EditingNeeds& use, bool isOn) {
    const WorldLayers& layers = use.world.layers;
    layers.display_landDisplayGroup.setAlpha(isOn ? 0.1 : 1);
    for (const Group& layer : {layers.display_buildingDisplayGroup, layers.display_pathDisplayGroup,
                               layers.display_roadDisplayGroup, layers.display_trackDisplayGroup,
                               layers.display_railwayDisplayGroup, layers.display_overpassDisplayGroup})
        layer.setAlpha(isOn ? 0.2 : 1);
    for (const Group& layer :
         {layers.weatherDisplayGroup, layers.balloonDisplayGroup, layers.cloudDisplayGroup,
          layers.ghostDisplayGroup, layers.waterDisplayGroup, layers.eyeToolDisplayGroup})
        layer.setVisible(!isOn);
    // Starting from 0 makes the layers fade in when the view opens and vanish at once when it
    // closes.
    for (const Group& layer :
         {layers.tunnelDisplayGroup, layers.display_subwayDisplayGroup, layers.subwayOverlayDisplayGroup})
        fadeTo(layer.setAlpha(0), isOn ? 1 : 0);

    const auto effect = isOn ? std::optional(effects::colouriseflat()) : std::nullopt;
    // Closing clears the whole map, because tiles greyed earlier may since have scrolled out of
    // view.
    for (TilePos at : wholeMap)
        // The renderer greys the others as they come into view.
        if (!isOn || use.world.graphics[at].isVisible)
            use.world.tiles.setFill(at, effect);
}

} // namespace

void dimOtherNetworks(const EditingNeeds& use, UiMode mode, double alpha) {
    if (!dimsOverpasses(mode))
        return;
    const WorldLayers& layers = use.world.layers;
    const bool dimsAll = mode == UiMode::path;
    layers.display_overpassDisplayGroup.setAlpha(alpha);
    layers.carOverpassDisplayGroup.setAlpha(alpha);
    if (dimsAll)
        for (const Group& layer :
             {layers.display_roadDisplayGroup, layers.carDisplayGroup, layers.display_trackDisplayGroup,
              layers.trainDisplayGroup, layers.display_railwayDisplayGroup, layers.monorailDisplayGroup})
            layer.setAlpha(alpha);

    for (TilePos at : wholeMap) {
        const Tile& tile = use.city.buildings[at];
        const TileGraphics& drawn = use.world.graphics[at];
        // Outside path mode only overpass tiles are dimmed, so an ordinary road keeps its lamps
        // and props at their present opacity.
        if (tile.isOverpass || (dimsAll && tile.isRoad)) {
            drawn.streetLightGraphic.setAlpha(alpha);
            drawn.roadPropsGraphic.setAlpha(alpha);
        }
        if (dimsAll && tile.isRoad)
            drawn.bridgeGraphic.setAlpha(alpha);
    }
}

void showSubwayView(const EditingNeeds& use) {
    use.traffic.disableAllAnimations();
    // The marks go in before the switch, which sets their layer to 0 and fades it in, so they
    // appear together with the subway.
    markStations(use, use.world.layers.subwayOverlayDisplayGroup,
                 [](const BuildingSpec& row) { return row.hasSubway; });
    switchSubwayView(use, true);
}

void hideSubwayView(const EditingNeeds& use) {
    switchSubwayView(use, false);
    use.traffic.enableAllAnimations();
}

} // namespace plotmere
