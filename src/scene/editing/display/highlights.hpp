#pragma once

#include "frame/ui/kit.hpp"
#include "scene/editing/rules/reach.hpp"

// What the tools and the pop-up draw onto the map. All of it goes with `Workbench::hideOverlays`.
namespace plotmere {

struct EditingNeeds;

/// A white diamond over a tile.
Image addTileMark(const ui::Kit& kit, const Group& layer, TilePos tile);
/// How a tool's reach marks look. The line tools use the defaults.
struct MarkLook {
    double alpha = 0.3;
    /// The number in the system's bold font when no font is given.
    std::string_view font;
    double numberSize = 11;
    double numberWidth = 0;
    Colour numberColour = engine::white;
    Size arrowSize{16, 8};
    /// How far towards the next tile the arrow stands, as a share of the way.
    double arrowLead = 0.35;
};

/// Replaces the reach marks. Above ground, the trees under them are hidden meanwhile.
void highlightGround(const EditingNeeds& use, const std::vector<ReachMark>& marks, const MarkLook& look = {});

/// Outlines a building in a group that stands on its base tile, and returns the copy's picture. That has the
/// moving parts painted in, so the building's own are hidden until `showMovingParts` brings them back.
Image outlineBuilding(const EditingNeeds& use, const Group& group, TilePos base);
void showMovingParts(const EditingNeeds& use, TilePos base, bool isVisible);

/// Yellow copies of the buildings that a network serves.
void markStations(const EditingNeeds& use, const Group& layer, bool (*isStation)(const BuildingSpec&));

/// The reach of a city service whose base tile lies at `position`. It fades as the view zooms in.
void addServiceCircle(const EditingNeeds& use, const Group& group, Point position, const BuildingSpec& row,
                      int upgrade, bool grow);
/// Those of all buildings that give this service.
void showServiceCircles(const EditingNeeds& use, CityService service, std::optional<TilePos> except,
                        bool grow);

/// The shape over which a building spreads its pollution or its greenery.
void showPollutionMap(const EditingNeeds& use, TilePos base);
/// Working runways in white with their direction, all other runway pieces in red.
void showRunwayHighlight(const EditingNeeds& use);
void showTunnelHighlight(const EditingNeeds& use);

} // namespace plotmere
