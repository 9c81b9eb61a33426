/*
 * Checks how the texture buffer finds, shares and releases pictures, and how images, sprites and
 * emitters are made from a building's row. The tests hang their nodes in one group on the stage,
 * so removing it takes them all off the screen. Textures are compared by identity, which shows
 * whether two requests share one picture.
 */
#include "render/drawn_city.hpp"
#include "render/pictures/emitters.hpp"

#include <gmock/gmock.h>

namespace plotmere {
namespace {

struct Pictures : DrawnCity {
    TextureBuffer& buffer = world.textureBuffer;
    Group card = display.stage().addGroup();
};

TEST_F(Pictures, OnlyTheCataloguesOwnKeysReachTheFiles) {
    // A refused key leaves no trace, neither an entry in the buffer nor a missing asset. The
    // variants of g45 end at 30, so g4530 below is found while g450 and g4531 are not.
    for (const char* key :
         {"", "full", "../../ui", "r1/../r1", "r1full", "g450", "g4531", "g45-1", "g451x", "r100000"})
        EXPECT_FALSE(buffer.getTexture(key)) << key;
    EXPECT_EQ(buffer.size(), 0);
    EXPECT_THAT(display.textures().missingAssets(), testing::IsEmpty());

    for (const char* key : {"u1", "u1full", "g45", "g4530"})
        EXPECT_TRUE(buffer.getTexture(key)) << key;
    EXPECT_EQ(buffer.getTexture("g4530"), buffer.getTexture("g4530"));
    EXPECT_NE(buffer.getTexture("g4530"), buffer.getTexture("g4529"));
}

TEST_F(Pictures, ReleasingKeepsWhatIsPlacedComposedOrStillShown) {
    city.buildingsPlaced.add(*catalogue.getBuilding("u1"));
    // Weak pointers, because a shared one held here would itself keep the texture alive. u1 stays
    // as it is placed, g457 as it is composed and u2 as its image is on the card; u1full has none
    // of these reasons.
    const std::weak_ptr placed = buffer.getTexture("u1");
    const std::weak_ptr composed = buffer.getTexture("g457");
    const std::weak_ptr unused = buffer.getTexture("u1full");
    const std::weak_ptr shown = world.pictures.getBuildingImage("u2", card).image.picture();
    buffer.releaseTextures();
    EXPECT_FALSE(placed.expired() || composed.expired() || shown.expired());
    EXPECT_TRUE(unused.expired());

    card.remove();
    // The picture is let go within a step of its image's removal, without another call to
    // releaseTextures.
    wait(engine::stepTime);
    EXPECT_TRUE(shown.expired());
}

TEST_F(Pictures, ShowTheVariantOfTheirTileAndPaintInOnlyRocketsAndBalloons) {
    const auto pictureOf = [&](std::string_view id, std::string_view key = {}) {
        return world.pictures.getBuildingImage(id, card, {.imageKey = key}).image.picture();
    };
    const TileGraphics& carPark = build("g46");
    EXPECT_EQ(pictureOf("g46", carPark.textureReference), carPark.image.picture());
    EXPECT_EQ(pictureOf("u1"), buffer.getTexture("u1"));
    EXPECT_EQ(pictureOf("m28", "m28"), buffer.getTexture("m28full"));
    EXPECT_NE(buffer.getMask("m28full"), buffer.getMask("m28")) << "touched through the outline it shows";
    EXPECT_FALSE(pictureOf("no such building"));
}

TEST_F(Pictures, AnimationsStartOnTheBeatOfTheFirst) {
    wait(250ms);
    // The first animation is made at 250 ms and starts 1000 ms later, at 1250. The second is made
    // at 250 + 650 = 900 ms, so it has to wait 1250 - 900 = 350 ms to fall on the same beat.
    EXPECT_EQ(world.animations.getBuildingAnimation("u1", card, false).startTime, 1000ms);
    wait(650ms);
    const BuildingSprites pumps = world.animations.getBuildingAnimation("i72", card, false);
    EXPECT_NEAR(pumps.startTime.count(), 350, 1);
    pumps.playOnTheBeat();
    // 300 ms is short of the 350 and 400 ms is past it.
    wait(300ms);
    EXPECT_FALSE(pumps.sprites[1].isPlaying());
    wait(100ms);
    EXPECT_TRUE(pumps.sprites[0].isPlaying() && pumps.sprites[1].isPlaying());
}

TEST_F(Pictures, EmittersFollowTheirKind) {
    const auto make = [&](const BuildingSpec& row, BuildingEmitterOptions options = {}) {
        return getBuildingEmitter(row, card, options);
    };
    EXPECT_TRUE(make({.emitter = "volcano"})[1]);
    EXPECT_FALSE(make({.emitter = "volcano"}, {.skipBursts = true})[0]);
    EXPECT_FALSE(make({.emitter = "rocketsmoke"})[0]);
    EXPECT_EQ(make({.name = "u7", .emitter = "watervapour"})[1].position(), (Point{15, -55}));
    // The emitterX of 9 has no effect on this kind: x stays 0.
    EXPECT_EQ(make({.emitter = "crypt", .emitterX = 9})[0].position(), (Point{0, -28}));

    // Mirroring turns the emitter by its scale, and night halves the red of its start colour.
    const Emitter smoke = make({.emitter = "smoke"}, {.isMirrored = true, .isNight = true})[0];
    EXPECT_EQ(smoke.xScale(), -1);
    EXPECT_EQ(smoke.settings().startColor.r, 0.5);
}

} // namespace
} // namespace plotmere
