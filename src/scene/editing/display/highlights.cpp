/*
 * Paints marks over the city for the tools: ground within reach, stations, service circles,
 * pollution, runways and tunnels. Each kind goes into a layer of its own or into a group that the
 * caller gives. Only highlightGround() clears its layer and undoes its earlier changes; the others
 * add to what is there, so calling one twice doubles its marks unless the layer is emptied in
 * between. The city's data are read once, at the call; after that just the strength of the service
 * circles is kept up to date, with the zoom.
 */
#include "scene/editing/display/highlights.hpp"

#include "city/grid/building_kinds.hpp"
#include "city/simulation/simulation.hpp"
#include "frame/core/numbers.hpp"
#include "frame/ui/fade.hpp"
#include "render/world_rendering.hpp"
#include "scene/editing/display/building_outline.hpp"
#include "scene/editing/display/controls.hpp"
#include "scene/editing/editing_needs.hpp"
#include "state/game_stats.hpp"

namespace plotmere {
namespace {

constexpr Size tileSize{map::tileW, map::tileH};

Image addArrow(const ui::Kit& kit, const Group& layer, TilePos tile, Direction heading, Size size = {16, 8}) {
    // The order has to match the values of Direction, which index it.
    constexpr std::array frames{"arrowtopright", "arrowbottomleft", "arrowtopleft", "arrowbottomright"};
    return kit.getImage(layer, frames[static_cast<std::size_t>(heading)], tileCentre(tile), size);
}

Image addTunnelMark(const EditingNeeds& use, const Group& layer, TilePos tile) {
    // Index 0 has no picture and gives an empty handle; index 3 gives the picture "h3".
    const int piece = use.city.buildings[tile].indexTunnel;
    return piece == 0 ? Image()
                      : use.kit.getImage(layer, "h" + std::to_string(piece), tileCentre(tile), tileSize)
                            .setAlpha(0.75);
}

void setTreeAlpha(const EditingNeeds& use, TilePos at, double alpha) {
    if (isBuildingATree(use.city.buildings[at].buildingId()))
        use.world.graphics[at].buildingGraphic.setAlpha(alpha);
}

} // namespace

Image addTileMark(const ui::Kit& kit, const Group& layer, TilePos tile) {
    return kit.getImage(layer, "heatmap", tileCentre(tile), tileSize);
}

void highlightGround(const EditingNeeds& use, const std::vector<ReachMark>& marks, const MarkLook& look) {
    ViewState& view = use.world.view;
    const Group layer = use.world.layers.landHighlightDisplayGroup;
    layer.clear();
    // Trees hidden by the last call come back before new ones are hidden, since a tile may be in
    // both sets. The exchange also empties the list, so a call without marks just removes the
    // highlight.
    for (TilePos at : std::exchange(view.highlightedTiles, {}))
        setTreeAlpha(use, at, 1);

    // Pictures and texts apart, so that each kind is drawn in one batch.
    const Group diamonds = layer.addGroup();
    const Group distances = layer.addGroup();
    for (const ReachMark& mark : marks) {
        // The arrow is moved towards the next tile by a share of the distance: a lead of 0.5 puts
        // it halfway. Tiles that are no target can have one too.
        if (mark.arrow)
            addArrow(use.kit, diamonds, mark.tile, *mark.arrow, look.arrowSize)
                .setAlpha(0.4)
                .translate((tileCentre(step(mark.tile, *mark.arrow)) - tileCentre(mark.tile)) *
                           look.arrowLead);
        if (!mark.isTarget)
            continue;
        addTileMark(use.kit, diamonds, mark.tile).setAlpha(look.alpha);
        if (mark.distance > 0)
            distances.addText({.text = std::to_string(mark.distance),
                               .position = tileCentre(mark.tile),
                               .font = look.font,
                               .size = look.numberSize,
                               .width = look.numberWidth,
                               .colour = look.numberColour});
        // Each target is listed, tree or not, as setTreeAlpha() tests the building again when the
        // tile is restored. In subway mode the trees stay, so nothing is listed.
        if (view.uiMode != UiMode::subway) {
            view.highlightedTiles.push_back(mark.tile);
            setTreeAlpha(use, mark.tile, 0);
        }
    }
}

// The tile must hold a building. The local copy ends here, but its pictures stay in `group`; the
// building's own moving parts remain hidden until showMovingParts() is called with true.
Image outlineBuilding(const EditingNeeds& use, const Group& group, TilePos base) {
    const Tile& tile = use.city.buildings[base];
    const BuildingOutline copy(use.world, group, *tile.building, use.world.graphics[base].textureReference);
    copy.setMirrored(tile.mirrorBuilding);
    showMovingParts(use, base, false);
    return copy.image;
}

void showMovingParts(const EditingNeeds& use, TilePos base, bool isVisible) {
    for (const Sprite& part : use.world.graphics[base].buildingAnimations)
        part.setVisible(isVisible);
}

void markStations(const EditingNeeds& use, const Group& layer, bool (*isStation)(const BuildingSpec&)) {
    fadeTo(layer, 1, 0ms);
    for (TilePos at : wholeMap) {
        const Tile& tile = use.city.buildings[at];
        if (!tile.building || !isStation(*tile.building))
            continue;
        // Anchored at the middle of its foot, the picture stands on the lower corner of the tile,
        // whatever its height.
        addTint(use.world.pictures.addImage(*tile.building, layer)
                    .setAnchor(0.5, 1)
                    .setPosition(tileCentre(at) + Point{0, map::tileH / 2})
                    .setXScale(tile.mirrorBuilding ? -1 : 1)
                    .setAlpha(0.8),
                Tint::yellow);
    }
}

void addServiceCircle(const EditingNeeds& use, const Group& group, Point position, const BuildingSpec& row,
                      int upgrade, bool grow) {
    constexpr double pointsPerTile = 41.6;
    // Every second upgrade widens the reach by a tile: a radius of 5 at upgrade 3 makes 6 tiles,
    // so twice 30 + 249.6, or 559.2, across and half that high.
    const double diameter = 2 * (30 + (row.radius + std::floor(upgrade / 2.0)) * pointsPerTile);
    const Image circle = group.addImage("images/aoe.png", Size{diameter, diameter / 2})
                             .setPosition(position - Point{0, row.size * map::tileH / 2})
                             .setBlend(Blend::screen);
    circle.toBack();
    const double strength = use.world.view.uiMode == UiMode::building && !use.gameStats.showAoE ? 0.5 : 1;
    keepUpdated(circle, [=, &layers = use.world.layers] {
        // The circle fades as the view comes closer: at full strength its alpha is 0.6 at zoom
        // 0.5, a third at zoom 1, and 0 from 1.5 on.
        circle.setAlpha(strength * mclamp(1 - layers.zoom() / 1.5, 0, 0.6));
    });
    if (grow)
        circle.setScale(0.01).to(400ms).scale(1).easing(ease::outSine);
}

void showServiceCircles(const EditingNeeds& use, CityService service, std::optional<TilePos> except,
                        bool grow) {
    for (TilePos at : wholeMap) {
        const Tile& tile = use.city.buildings[at];
        // An empty `except` equals no tile, so then none is left out.
        if (tile.building && tile.building->cityService == service && at != except)
            addServiceCircle(use, use.world.layers.overlayDisplayGroup, tileCentre(at), *tile.building,
                             tile.upgrade, grow);
    }
}

void showPollutionMap(const EditingNeeds& use, TilePos base) {
    const BuildingSpec& row = *use.city.buildings[base].building;
    const Kernel* kernel = use.simulation.tables.radiation.forSize(row.size);
    if (!kernel)
        return;
    const Group layer = use.world.layers.advancedModeDisplayGroup;
    const Colour colour = row.pollution <= 0 ? Colour{0, 0.4, 0} : Colour{0.6, 0.1, 0.1};
    const TileArea window = kernel->window(base).clipped();
    // Outside the clipped window the shade is 0, so the quarters at its rim grow fainter and no
    // weight is asked for beyond it. Weights of 0.4 and 0.2 beside a quarter give shades of 0.2
    // and 0.1, and so an alpha of 0.15.
    const auto shade = [&](TilePos at) { return window.contains(at) ? kernel->weight(base, at) / 2 : 0; };
    for (TilePos at : window) {
        addTileMark(use.kit, layer, at).setFill(colour).setAlpha(shade(at));
        // Each quarter leans towards the two tiles that it borders, which softens the steps.
        for (int dx : {-1, 1})
            for (int dy : {-1, 1})
                addTileMark(use.kit, layer, at)
                    .translate((tileCentre(at.moved(dx, dy)) - tileCentre(at)) * 0.25)
                    .setScale(0.5)
                    .setFill(colour)
                    .setAlpha((shade(at.moved(dx, 0)) + shade(at.moved(0, dy))) / 2);
    }
    fadeTo(layer.setAlpha(0), 1, 500ms);
}

void showRunwayHighlight(const EditingNeeds& use) {
    const Group layer = use.world.layers.runwayHighlightDisplayGroup;
    const std::vector<Runway>& runways = use.city.validRunways;
    for (TilePos at : wholeMap) {
        const BuildingSpec* row = use.city.buildings[at].building;
        const auto isOnStrip = [at](const Runway& runway) {
            return runway.strip && runway.strip->contains(at);
        };
        // Red marks a runway tile that lies on no strip; an entry without a strip covers no tile,
        // so it spares none from this.
        if (row && row->isRunway && std::ranges::none_of(runways, isOnStrip))
            addTileMark(use.kit, layer, at).setFill(Colour{0.6, 0, 0}).setAlpha(0.3);
    }
    for (const Runway& runway : runways) {
        if (!runway.strip)
            continue;
        for (TilePos at : *runway.strip) {
            addTileMark(use.kit, layer, at).setAlpha(0.45).setBlend(Blend::screen);
            // A strip without a heading still gets its light tiles, but no arrows.
            if (!runway.orientation)
                continue;
            const Image arrow = addArrow(use.kit, layer, at, *runway.orientation);
            if (const bool isLandingTile = at == runway.tile; isLandingTile)
                arrow.setFill(Colour{0, 0.6, 0}).setScale(1.25);
            else
                arrow.setAlpha(0.6);
        }
    }
    fadeTo(layer.setAlpha(0), 1, 250ms);
}

void showTunnelHighlight(const EditingNeeds& use) {
    const Group layer = use.world.layers.tunnelHighlightDisplayGroup;
    for (TilePos at : wholeMap)
        if (use.city.buildings[at].isTunnel)
            addTunnelMark(use, layer, at).setBlend(Blend::screen);
    // Setting the alpha to 0 first makes the whole layer fade in from nothing, even if it was
    // already shown.
    fadeTo(layer.setAlpha(0), 1, 500ms);
}

} // namespace plotmere
