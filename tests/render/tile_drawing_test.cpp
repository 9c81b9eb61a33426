/*
 * Checks what hangs on single tiles and what becomes of it: network pieces, warnings, touches,
 * footprints, heat shading, smoke, fire, demolition and launches. Tests build on a tile, change
 * its flags or the state of the view, ask for a redraw where one is needed, and read the tile's
 * graphics. The reference that build returns is live, so it shows later changes without being
 * fetched again. Fades and flights move on only while wait runs the scheduler, which makes the
 * lengths of the waits part of the checks.
 */
#include "city/grid/rebuild.hpp"
#include "frame/ui/effects.hpp"
#include "render/drawn_city.hpp"

namespace plotmere {
namespace {

// Stands in for the game's reaction to touches and records the base tile of each building that was
// hit.
struct TouchLog : BuildingTouches {
    std::vector<TilePos> buildings, footprints;

    bool buildingOnTouch(TilePos base, const TouchEvent& event) override {
        // A tap sends began and ended, so counting one phase records it once.
        if (event.phase == TouchPhase::ended)
            buildings.push_back(base);
        return true;
    }
    void footprintTouched(TilePos base) override { footprints.push_back(base); }
};

struct Tiles : DrawnCity {
    // The base class is complete by now, so the catalogue can be searched. The house must need
    // both road and power for the warnings to be tested.
    const std::string& house = firstId([](const BuildingSpec& row) {
        return row.type == BuildingType::residential && row.size == 1 && row.needsRoad && row.needsPower;
    });
    Tile& tile = city.buildings[middle];
    TouchLog touches;

    Tiles() { world.buildingDrawing.setTouches(&touches); }
};

TEST_F(Tiles, PiecesOutOfRangeAreSkippedAndTheRestIsDrawn) {
    tile.groundType = 200;
    // Of these indexes only the road's 13 is within range. A bad one must drop its own graphic and
    // leave the others alone.
    tile.networks() = {.isRoad = true,
                       .isTrack = true,
                       .isTunnel = true,
                       .indexRoad = 13,
                       .indexTrack = 250,
                       .indexTunnel = 99};
    world.tiles.drawBackground(middle);
    const TileGraphics& drawn = world.graphics[middle];
    EXPECT_FALSE(drawn.landGraphic || drawn.trackGraphic || drawn.tunnelGraphic);
    EXPECT_TRUE(drawn.roadGraphic);
}

TEST_F(Tiles, AWarningNamesTheFirstNeedAndGreysTheBuildingAfterASecond) {
    const TileGraphics& drawn = build(house, middle, true);
    // Both needs are missing, and the road is the one that is named.
    tile.hasRoad = tile.hasPower = false;
    world.buildingDrawing.updateGraphic(middle);
    const Image icon = drawn.overlayGraphic;
    EXPECT_EQ(drawn.warning, "popupnoroad");
    // The building is mirrored with a scale of -1, so the icon inside it needs -1 too: the product
    // is 1.
    EXPECT_EQ(icon.xScale() * drawn.buildingGraphic.xScale(), 1) << "the icon is not mirrored";
    // A second update with the same need keeps the same icon node instead of making a new one.
    world.buildingDrawing.updateGraphic(middle);
    EXPECT_EQ(drawn.overlayGraphic, icon);
    // Longer than the second for which a need must last before the building turns grey.
    wait(1600ms);
    EXPECT_EQ(drawn.image.fill(), Colour::grey(0.35));

    const auto setPower = [&](bool isOn) {
        tile.hasRoad = true;
        tile.hasPower = isOn;
        world.buildingDrawing.updateGraphic(middle);
        wait(600ms);
    };
    setPower(true);
    // The power is off for 600 ms and then comes back. The two seconds after that would reveal a
    // greying that was still pending.
    setPower(false);
    EXPECT_EQ(drawn.warning, "popupnopower");
    setPower(true);
    wait(2s);
    EXPECT_EQ(drawn.image.fill(), engine::white) << "a need that is met within the second never greys";
    EXPECT_FALSE(drawn.overlayGraphic || tile.warningDisplayed);

    // On a map that is not the player's own, no warning is shown.
    gameStats.myMap = false;
    setPower(false);
    EXPECT_FALSE(drawn.overlayGraphic);
}

// A redrawn tile waits for the renderer's next pass to show it; a subway taken away leaves nothing to show.
TEST_F(Tiles, OnlyANewSubwayPieceWaitsToBeShown) {
    const TileGraphics& drawn = world.graphics[middle];
    ASSERT_TRUE(drawn.isVisible);
    world.tiles.drawSubway(middle);
    EXPECT_TRUE(drawn.isVisible);

    tile.networks() = {.isSubway = true, .indexSubway = 1};
    world.tiles.drawSubway(middle);
    EXPECT_TRUE(drawn.subwayGraphic);
    EXPECT_FALSE(drawn.isVisible);
    world.renderer.preRender(true);
    EXPECT_TRUE(drawn.isVisible);
}

TEST_F(Tiles, TouchesLandOnTheOpaquePartsOfAPicture) {
    const Size picture = build(house).image.size();
    // Just inside the upper left corner of the picture, where it is transparent. A picture 120
    // wide and 100 high would be tapped at {-59, -84}. The box is hit but the outline is not.
    tap({1 - picture.width / 2, 16 - picture.height});
    EXPECT_TRUE(touches.buildings.empty());
    tap({0, 0});
    EXPECT_EQ(touches.buildings, std::vector{middle});
}

TEST_F(Tiles, TheEyeToolShowsFootprintsThatTakeTheirOwnTaps) {
    const TilePos neighbour = middle.moved(1, 0);
    // Set before building, so that the houses are drawn as footprints from the start, with their
    // pictures at alpha 0.
    world.view.eyeToolView = true;
    const TileGraphics& drawn = build(house);
    build(house, neighbour);
    EXPECT_EQ(drawn.image.alpha(), 0);
    EXPECT_EQ(drawn.eyeToolGraphic.fill(), footprintColour(BuildingType::residential));

    tap({10, 5}); // within the boxes of both
    tap({25, 10});
    // With a tool open, a tap on a footprint is not reported, so the list keeps its two entries.
    world.view.uiMode = UiMode::road;
    tap({0, 0});
    EXPECT_EQ(touches.footprints, (std::vector{middle, neighbour}));
    EXPECT_TRUE(touches.buildings.empty());

    tile.upgrade = 7;
    world.eyeTool.showEyeTool(middle, true);
    // Repeated on purpose: showing a tile again must replace its level label, not add another.
    world.eyeTool.showEyeTool(middle, true);
    EXPECT_EQ(layers.eyeToolLevelDisplayGroup.childCount(), 1);

    // The house is residential, so under another category it is faded and tinted instead of
    // hidden.
    world.eyeTool.showEyeTool(middle, true, EyeCategory::commercial);
    EXPECT_EQ(drawn.image.alpha(), 0.3);
    EXPECT_EQ(drawn.image.effect(), effects::eyetool());

    world.eyeTool.showEyeTool(middle, false);
    EXPECT_EQ(drawn.image.alpha(), 1);
    EXPECT_FALSE(drawn.image.effect() || drawn.eyeToolGraphic.isVisible() ||
                 drawn.eyeToolUpgradeLevelGraphic);
}

TEST_F(Tiles, TheHeatMapShadesItsOwnTilesAlsoThoseThatComeIntoViewLater) {
    // Outside the first view, so the shading has to be applied when the tile comes into sight.
    constexpr TilePos faraway{30, 150};
    const TileGraphics& drawn = build(house, faraway);
    city.buildings[faraway].hasRoad = false;
    world.buildingDrawing.updateGraphic(faraway);
    ASSERT_TRUE(drawn.overlayGraphic);
    Grid<Heat> heat;
    // Two tiles with a gap between them, so that the second can be measured on bare land, away
    // from the house.
    heat[faraway] = heat[faraway.moved(3, 0)] = {-0.6, Heat::bad, true};
    world.view.gridView = gameStats.advancedMode = true;
    layers.graphDisplayGroup.setAlpha(1);
    world.heatMap.show(heat);
    screen.look(faraway, 1);
    EXPECT_NEAR(drawn.image.effect()->values[0], 0.45, 1e-6);
    EXPECT_TRUE(drawn.gridViewGraphic);
    EXPECT_EQ(drawn.overlayGraphic.effect(), drawn.image.effect()) << "the warning icon is tinted too";

    // Captures a small patch of the graph layer alone, just below the tile's centre, and scales
    // its alpha from 0..255 to 0..1. A byte of 77 gives 77 / 255 = 0.302, which passes for 0.3.
    const auto opacityAt = [&](TilePos at) {
        return display
                   .capture(layers.graphDisplayGroup, Bounds::around(tileCentre(at) + Point{0, 7}, {2, 2}), 1)
                   .at(0, 0)
                   .a /
               255.0;
    };
    EXPECT_NEAR(opacityAt(faraway.moved(3, 0)), 0.3, 0.01);
    // Opacities cannot be negative, so a sum of 0 proves that each of the three neighbours is
    // clear.
    EXPECT_EQ(
        opacityAt(faraway.moved(2, 0)) + opacityAt(faraway.moved(4, 0)) + opacityAt(faraway.moved(3, 1)), 0);

    world.heatMap.clear();
    world.tiles.setFill(faraway, std::nullopt);
    EXPECT_FALSE(drawn.gridViewGraphic || drawn.image.effect() || drawn.landGraphic.effect());
    EXPECT_EQ(layers.graphDisplayGroup.childCount(), 0);
}

TEST_F(Tiles, SmokeRunsOnlyInViewAndIsSizedToTheZoom) {
    const Emitter smoke = build(firstId([](auto& row) { return row.emitter == "smoke"; })).emitters[0];
    // The rebuild must leave this emitter alive and running, as the handle taken before it is
    // still read below.
    rebuildBuildings(city);
    const double size = smoke.settings().startParticleSize;
    EXPECT_TRUE(smoke.isEmitting());

    screen.look(middle, 2);
    wait(engine::stepTime);
    // Particle size is not scaled by the zoom on its own, so the settings have to follow: zoom 2
    // gives twice the size.
    EXPECT_EQ(smoke.settings().startParticleSize, 2 * size);

    screen.look({10, 10}, 1);
    EXPECT_FALSE(smoke.isEmitting());
    // Tested back in the view, so that detail is the one reason left for the smoke to stay off.
    gameStats.detail = Detail::off;
    screen.look(middle, 1);
    EXPECT_FALSE(smoke.isEmitting() || smoke.isVisible());
}

TEST_F(Tiles, AFireCoversTheFootprintOnceSeenAndDiesDown) {
    constexpr TilePos site{30, 30};
    const TileGraphics& drawn = build(firstId([](auto& row) { return row.size == 3; }), site);
    // The flag is set with no redraw, out of view. The fire is made when the look brings the site
    // into sight.
    city.buildings[site].isOnFire = true;
    screen.look(site, 1);
    // The footprint has 3 * 3 = 9 tiles, which makes two emitters for each.
    ASSERT_EQ(drawn.emitterGroup.size(), 18);
    // A handle of its own, which can still be asked after the fire whether the emitter lives.
    const Emitter first = drawn.emitterGroup[0];
    EXPECT_EQ(first.position(), (Point{0, -60}));
    EXPECT_EQ(drawn.image.fill(), Colour::grey(0.5));

    world.effects.putOutFire(site);
    wait(4s);
    EXPECT_FALSE(first);
    EXPECT_EQ(drawn.image.fill(), engine::white);
}

TEST_F(Tiles, DemolitionOutlivesItsBuildingAndThenClearsUp) {
    build(house);
    world.effects.animate(middle, TileAnimation::destroy);
    // The animation has begun by now, and its nodes must not go with the building.
    removeBuilding(city, middle);
    wait(500ms);
    EXPECT_EQ(layers.display_buildingDisplayGroup.childCount(), 2) << "the fragments and the dust";
    wait(10s);
    EXPECT_EQ(layers.display_buildingDisplayGroup.childCount(), 0);
}

TEST_F(Tiles, EverySpecialAnimationEndsWithItsCraftBackInPlace) {
    std::vector<const TileGraphics*> sites;
    // The number of sites so far is the offset of the next, so the buildings stand in one row
    // without overlapping.
    for (const BuildingSpec& row : catalogue.getBuildings())
        if (hasSpecialAnimation(&row))
            sites.push_back(&build(row.name, middle.moved(static_cast<int>(sites.size()), 0)));
    ASSERT_EQ(sites.size(), 12);
    // By now all of them are under way, and each rocket has climbed more than 50 above its place.
    wait(8s);
    for (const TileGraphics* site : sites) {
        EXPECT_TRUE(site->isAnimating);
        EXPECT_TRUE(!site->rocketGraphic || site->rocketGraphic.y() < -50);
    }
    // Long enough for the slowest to end.
    wait(110s);
    for (const TileGraphics* site : sites) {
        EXPECT_FALSE(site->isAnimating || site->emitters[0]);
        if (site->rocketGraphic) {
            // A rocket's resting place is the origin of its parent, whereas a balloon below is
            // compared with the start it carries with it.
            EXPECT_TRUE(site->rocketGraphic.position() == Point{} && site->rocketGraphic.alpha() == 1);
        }
        if (const Group balloon = site->balloonGraphics[1]) {
            EXPECT_TRUE(balloon.position() == balloon.attached<Balloon>()->start && balloon.alpha() == 1);
        }
    }
}

TEST_F(Tiles, ALaunchNeedsARocketAndNoOpenTool) {
    world.view.uiMode = UiMode::road;
    const TileGraphics& site = build("m152");
    wait(1s);
    EXPECT_FALSE(site.isAnimating);

    // The tool is closed here, so the missing rocket is the one thing that can stop the launch.
    world.view.uiMode = UiMode::none;
    site.rocketGraphic.remove();
    world.specialAnimations.runEmitter(middle);
    EXPECT_FALSE(site.isAnimating);
}

} // namespace
} // namespace plotmere
