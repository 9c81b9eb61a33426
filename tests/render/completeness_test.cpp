/*
 * Draws each building of the catalogue, each numbered network piece and each ground type, once by
 * day and once by night, to find pictures that cannot be loaded. The test bodies mostly just draw;
 * the verdict falls in TearDown, which reads the list of missing assets that the display's
 * textures have gathered by then. A picture that no draw asks for is therefore not covered, so a
 * new kind of piece needs a draw of its own here.
 */
#include "city/networks/pieces.hpp"
#include "render/drawn_city.hpp"

#include <gmock/gmock.h>

namespace plotmere {
namespace {

/// By day, and by night.
struct NothingIsMissing : DrawnCity, testing::WithParamInterface<bool> {
    // Runs after the constructor of DrawnCity, so night holds for what the tests draw from here
    // on.
    NothingIsMissing() { gameStats.isNight = GetParam(); }
    void TearDown() override { EXPECT_THAT(display.textures().missingAssets(), testing::IsEmpty()); }

    // Writes the networks straight into the tile, past the construction rules, so that
    // combinations can be drawn which no tool would lay.
    void draw(const TileNetworks& networks) {
        city.buildings[middle].networks() = networks;
        world.tiles.drawBackground(middle);
    }
};

TEST_P(NothingIsMissing, ForAnyBuilding) {
    for (const BuildingSpec& row : catalogue.getBuildings()) {
        placeBuilding(city, middle, row, false, 0);
        world.specialAnimations.runEmitter(middle);
        world.effects.animate(middle, TileAnimation::destroy, {.noParticles = true});
        EXPECT_TRUE(world.textureBuffer.getMask(row.name)) << row.name;
        world.pictures.getBuildingImage(row, layers.display_buildingDisplayGroup, {.withTrackPiece = true});

        // Each row is cleared away before the next, so that the whole catalogue is not held at
        // once.
        layers.display_buildingDisplayGroup.clear();
        world.textureBuffer.destroy();
        wait(engine::stepTime);
    }
}

TEST_P(NothingIsMissing, ForAnyGroundOrNetworkPiece) {
    for (Piece piece = 1; piece <= bridge::lastPiece; ++piece) {
        const auto valid = [piece](NetworkKind kind) { return pieceOrNone(kind, piece); };
        const auto span = static_cast<std::int8_t>(piece == 32 ? 0 : piece);
        // Rises with the piece and stays at maxRoadLevel from there on, so one loop also draws the
        // road levels from 1 up.
        const std::uint8_t level = std::min<int>(piece, maxRoadLevel);
        if (piece <= road::lone)
            for (const bool isDirt : {false, true})
                draw({.isRoad = true, .isDirtRoad = isDirt, .indexRoad = piece});
        draw({.isRoad = true, .indexRoad = road::straightX, .roadLevel = level});
        draw({.isPath = true, .indexPath = valid(NetworkKind::path), .pathLevel = 1});
        draw({.isRailway = true,
              .isTrack = true,
              .isSubway = true,
              .indexRailway = valid(NetworkKind::monorail),
              .indexTrack = valid(NetworkKind::railway),
              .indexSubway = valid(NetworkKind::subway)});
        draw({.isRoad = true, .isRailway = true, .indexRailway = line::straight, .indexBridge = span});
        draw({.isPath = true, .indexPath = line::straight, .indexBridge = span});
        if (piece <= span::overpassCrossing)
            draw({.isOverpass = true, .isTunnel = true, .indexTunnel = piece, .indexOverpass = piece});
    }
    for (int groundType = 0; groundType < groundTypeCount; ++groundType)
        EXPECT_EQ(world.groundBuffer.getTexture(groundType)->frameCount(), 48);
    // The corners, the edges and the centre of the 200 by 200 map; tiles on the rim have
    // neighbours that lie outside it.
    for (const int x : {1, 100, 200})
        for (const int y : {1, 100, 200})
            world.tiles.drawBackground({x, y});
}

INSTANTIATE_TEST_SUITE_P(, NothingIsMissing, testing::Bool());

} // namespace
} // namespace plotmere
