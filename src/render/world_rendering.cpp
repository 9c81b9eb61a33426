#include "render/world_rendering.hpp"

#include "city/grid/city.hpp"
#include "engine/graphics/display.hpp"
#include "state/game_stats.hpp"

#include <set>

namespace plotmere {

/// Turns the changes that the city's rules report into drawing.
class WorldRendering::Observer final : public TileObserver {
public:
    Observer(WorldRendering& world, City& city) : world(world), city(city) { city.setTileObserver(this); }
    ~Observer() override { city.setTileObserver(nullptr); }

    // A tile that has never been drawn, or lies far from the view, is left until it is needed.
    void groundChanged(TilePos at) override {
        TileGraphics& tile = world.graphics[at];
        if (tile.drawn == Drawn::nothing)
            return;
        if (tile.isVisible || world.layers.viewRect.widened.contains(tileCentre(at)))
            world.tiles.drawBackground(at);
        else
            tile.isGroundStale = true;
    }

    void subwayChanged(TilePos at) override {
        if (world.graphics[at].drawn != Drawn::nothing)
            world.tiles.drawSubway(at);
    }

    void buildingChanged(TilePos at) override {
        if (world.graphics[at].drawn == Drawn::everything)
            world.tiles.drawGraphic(at);
    }

    void buildingMoved(TilePos from, TilePos) override { world.tiles.removeGraphic(from); }
    void bridgeDestroyed(TilePos at) override { world.effects.animate(at, TileAnimation::destroy); }
    void pieceDestroyed(TilePos at) override { world.effects.animate(at, TileAnimation::destroy); }
    void refreshView() override { world.renderer.preRender(); }
    void refreshWholeView() override { world.renderer.preRender(true); }
    void transportRebuilt() override { world.groundDrawing.shadeStationTracks(); }
    bool isVisible(TilePos at) const override { return world.graphics[at].isVisible; }

    void mapRemoved() override {
        world.renderer.mapRemoved();
        world.effects.mapRemoved();
        world.heatMap.clear();
        world.layers.removeMap();
        world.graphics.fill({});
        world.expectSheets();
    }

    void mapPlaced() override { world.expectMap(); }

private:
    WorldRendering& world;
    City& city;
};

WorldRendering::WorldRendering(const Needs& needs)
    : random(needs.seed),
      layers(needs.display.stage(), needs.gameStats.yScaleOffset),
      backdrop(layers, needs.gameStats, needs.isHD),
      floatingTexts(layers, needs.kit, needs.gameStats),
      sheets(needs.display.textures(), needs.gameStats),
      textureBuffer(needs.display, needs.city, sheets, needs.assetsManager, needs.gameStats, random,
                    needs.log),
      groundBuffer(needs.display, needs.log),
      propsBuffer(needs.display, needs.assetsManager, needs.gameStats, needs.log),
      pictures(needs.city, textureBuffer, sheets, animations, needs.assetsManager, needs.gameStats),
      groundDrawing(layers, needs.city, graphics, sheets, groundBuffer, propsBuffer, needs.assetsManager,
                    view, needs.gameStats),
      specialAnimations(layers, needs.city, graphics, sheets, view, needs.gameStats, random),
      buildingDrawing(layers, needs.city, graphics, textureBuffer, pictures, animations, specialAnimations,
                      needs.assetsManager, view, needs.gameStats, needs.log),
      effects(layers, needs.city, graphics, pictures, sheets, view, needs.gameStats),
      eyeTool(layers, needs.city, graphics, specialAnimations, needs.assetsManager, needs.gameStats),
      heatMap(layers, needs.city, graphics, needs.assetsManager, view, needs.gameStats),
      tiles(layers, needs.city, graphics,
            {groundDrawing, buildingDrawing, specialAnimations, effects, eyeTool, heatMap}, view,
            needs.gameStats),
      renderer(layers, needs.city, graphics, tiles, textureBuffer, needs.gameStats, needs.language,
               needs.clock, needs.log),
      fireworks(layers.fireworksDisplayGroup, needs.sfx, needs.gameStats, random),
      weather(layers.weatherDisplayGroup, needs.sfx, needs.gameStats, random),
      cloudSystem(layers, needs.gameStats, random),
      visitors(layers, needs.city, floatingTexts, needs.assetsManager, needs.gameStats, needs.language,
               needs.clock, random),
      city(needs.city),
      gameStats(needs.gameStats),
      textures(needs.display.textures()),
      observer(std::make_unique<Observer>(*this, needs.city)) {
    groundBuffer.init();
}

WorldRendering::~WorldRendering() = default;

void WorldRendering::forgetCity() {
    renderer.stopWarmupQueue();
    textures.forgetExpected();
    textureBuffer.destroy();
    propsBuffer.destroy();
}

// The sheets of the ground and of the pieces on it are needed from the first columns on, while the pictures
// of the buildings are readied; the trees once play begins and the buildings are drawn. Any map needs them,
// so they are decoded while the next map is read, and the trees, one large sheet, first all the same: left to
// the end, they would hold up the start of play.
void WorldRendering::expectSheets() {
    using enum WorldSheet;
    constexpr WorldSheet forTiles[]{roads,         roadLights, transport, subway,
                                    trafficLights, bridges,    vehicles,  cars};
    constexpr WorldSheet forPlay[]{trees};
    textures.expect(sheets.filesToLoad(forTiles));
    textures.expect(sheets.filesToLoad(forPlay));
}

// The pictures of the buildings in the order in which the statistics ready them, then the sprites.
void WorldRendering::expectMap() {
    expectSheets();
    textures.expect(textureBuffer.filesOfMap(), TextureBuffer::sampling);

    std::set<std::string_view> ids;
    std::set<std::string> sprites;
    std::vector<std::string> files;
    for (TilePos at : wholeMap)
        if (const BuildingSpec* row = city.buildings[at].building; row && ids.insert(row->name).second)
            for (std::string& file : BuildingAnimations::sheetFiles(row->name, gameStats.isNight))
                if (sprites.insert(file).second)
                    files.push_back(std::move(file));
    textures.expect(files);
}

void WorldRendering::debug() const {
    textureBuffer.debug();
    groundBuffer.debug();
    propsBuffer.debug();
}

} // namespace plotmere
