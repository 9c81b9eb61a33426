#pragma once

#include "render/caches/world_sheets.hpp"
#include "render/tiles/tile_graphics.hpp"

namespace plotmere {

class AssetsManager;
class City;
class GroundBuffer;
class PropsBuffer;
class WorldLayers;
struct ViewState;

/// Draws what lies under the buildings, into the holding layer. Border tiles are left alone.
class GroundDrawing {
public:
    GroundDrawing(const WorldLayers& layers, const City& city, Grid<TileGraphics>& graphics,
                  WorldSheets& sheets, GroundBuffer& groundBuffer, PropsBuffer& propsBuffer,
                  const AssetsManager& assetsManager, const ViewState& view, const GameStats& gameStats);

    void drawBackground(TilePos at);
    void drawSubway(TilePos at);
    void removeBackground(TilePos at);
    /// Darkens the tracks beside stations, and only those.
    void shadeStationTracks();

private:
    void drawLand(TilePos at);
    void drawPath(TilePos at);
    void drawRoad(TilePos at);
    void drawRoadBridge(TilePos at);
    void drawTrack(TilePos at);
    void drawMonorail(TilePos at);
    void addSubwayPiece(TilePos at);
    void drawTunnel(TilePos at);
    void drawOverpass(TilePos at);
    void drawBridgePicture(TilePos at);
    void dimForTool(TilePos at);
    void shadeTrack(TilePos at);

    /// A picture of a tile's size, and one of a road's, which rises above the tile.
    engine::Image addFlat(TilePos at, const engine::Picture& picture) const;
    engine::Image addRaised(TilePos at, const engine::Picture& picture) const;
    engine::Colour nightTint() const;

    const WorldLayers& layers;
    const City& city;
    Grid<TileGraphics>& graphics;
    WorldSheets& sheets;
    GroundBuffer& groundBuffer;
    PropsBuffer& propsBuffer;
    const AssetsManager& assetsManager;
    const ViewState& view;
    const GameStats& gameStats;
};

} // namespace plotmere
