#include "render/ambient/ghost.hpp"
#include "render/drawn_city.hpp"
#include "render/meters/frame_rate_meter.hpp"
#include "render/meters/profiler.hpp"

#include <gmock/gmock.h>

namespace plotmere {
namespace {

using namespace std::chrono;

struct Scenery : DrawnCity {
    void setDate(year_month_day date) {
        gameStats.gameTime = static_cast<double>(seconds(sys_days(date).time_since_epoch()).count());
    }

    void layRoads(TileArea area) {
        for (TilePos at : area)
            city.buildings[at].isRoad = true;
    }

    void tapTwice(const Node& visitor) {
        screen.look(worldXYToGrid({visitor.x(), visitor.y()}), 1);
        wait(600ms);
        tap(visitor.position());
        tap(visitor.position());
    }
};

TEST_F(Scenery, TheWaterMoves) {
    const auto picture = [&] { return display.capture(layers.waterDisplayGroup, {0, 0, 64, 64}, 1).data; };
    const auto before = picture();
    wait(500ms);
    EXPECT_NE(picture(), before);
}

TEST_F(Scenery, AStormEndsByItselfAndStrikesNoMore) {
    const Group sky = layers.weatherDisplayGroup;
    const int idleCount = sky.childCount();
    const auto flashesWithin = [&](Millis time) {
        bool flashed = false;
        for (; time > 0ms; time -= 50ms, wait(50ms))
            flashed |= sky.child(2).alpha() > 0;
        return flashed;
    };
    world.weather.start(WeatherKind::thunderstorm);
    EXPECT_FALSE(flashesWithin(1900ms));
    EXPECT_TRUE(flashesWithin(59s) && !gameStats.raining);
    wait(1s);
    EXPECT_FALSE(flashesWithin(10s));
    EXPECT_EQ(sky.childCount(), idleCount);
    EXPECT_EQ(sky.alpha(), 0);
}

TEST_F(Scenery, ThereAreAlwaysFortyClouds) {
    const Group sky = layers.cloudDisplayGroup;
    world.cloudSystem.start();
    world.cloudSystem.start();
    const Node nearTheTop = sky.child(29);
    wait(70s);
    EXPECT_FALSE(nearTheTop);
    EXPECT_EQ(sky.childCount(), 40);

    city.removeMap();
    world.cloudSystem.start();
    screen.look(middle, 1.25);
    wait(engine::stepTime);
    EXPECT_EQ(sky.childCount(), 40);
    EXPECT_EQ(sky.alpha(), 0.5);

    gameStats.weather = false;
    world.cloudSystem.start();
    EXPECT_EQ(sky.childCount(), 0);
}

TEST_F(Scenery, FireworksBurstOnWholePointsAboveAnyScreenAndBurnOut) {
    const Group screen = display.stage().addGroup();
    world.fireworks.addFireworks(5);
    wait(1300ms);
    EXPECT_EQ(layers.fireworksDisplayGroup.childCount(), 5);
    const Bounds visible = display.visibleArea();
    for (const engine::Node& burst : layers.fireworksDisplayGroup.children()) {
        const Point at = burst.position();
        EXPECT_TRUE(at.x == std::floor(at.x) && at.y == std::floor(at.y));
        EXPECT_TRUE(at.x >= visible.xMin + 150 && at.x <= visible.width() - 150);
        EXPECT_TRUE(at.y >= visible.yMin + 150 && at.y <= visible.height() - 150);
    }
    const std::vector<engine::Node> onStage = display.stage().children();
    EXPECT_EQ(onStage.back(), layers.fireworksDisplayGroup) << "above a screen opened after the city";
    screen.remove();
    wait(4s);
    EXPECT_EQ(layers.fireworksDisplayGroup.childCount(), 0);
}

TEST_F(Scenery, VisitorsComeInTheirSeason) {
    const struct {
        year_month_day date;
        int ghosts, presents;
    } cases[]{{2026y / 10 / 30, 0, 0}, {2026y / 10 / 31, 1, 0}, {2026y / 11 / 11, 1, 0},
              {2026y / 11 / 12, 0, 0}, {2026y / 12 / 24, 0, 0}, {2026y / 12 / 25, 0, 1},
              {2027y / 1 / 5, 0, 1},   {2027y / 1 / 6, 0, 0}};
    for (const auto& [date, ghosts, presents] : cases) {
        city.removeMap();
        layRoads({{1, 1}, {50, 50}});
        setDate(date);
        SeasonalVisitors run{layers,    city,          world.floatingTexts, screen.assetsManager,
                             gameStats, base.language, screen.clock,        world.random};
        for (int check = 0; check < 2; ++check) {
            run.trySpawnGhost();
            run.trySpawnPresent();
        }
        EXPECT_EQ(layers.ghostDisplayGroup.childCount(), ghosts) << gameStats.gameTime;
        EXPECT_EQ(layers.display_buildingDisplayGroup.childCount(), presents) << gameStats.gameTime;
    }
}

TEST_F(Scenery, AVisitorComesOnceARunWhateverBecomesOfItsMap) {
    setDate(2026y / 10 / 31);
    world.visitors.trySpawnGhost();
    EXPECT_EQ(layers.ghostDisplayGroup.childCount(), 0) << "with no road, it tries again later";
    layRoads({{40, 40}, {60, 60}});
    world.visitors.trySpawnGhost();
    EXPECT_EQ(layers.ghostDisplayGroup.childCount(), 1);
    city.removeMap();
    layRoads({{40, 40}, {60, 60}});
    world.visitors.trySpawnGhost();
    EXPECT_EQ(layers.ghostDisplayGroup.childCount(), 0);

    setDate(2026y / 12 / 25);
    world.visitors.trySpawnPresent();
    EXPECT_EQ(layers.display_buildingDisplayGroup.childCount(), 1);
    city.removeMap();
    world.visitors.trySpawnPresent();
    EXPECT_EQ(layers.display_buildingDisplayGroup.childCount(), 0);

    // A ghost on roads that lead nowhere ends at once, and has come all the same.
    city.removeMap();
    for (const TilePos at : TileArea{{40, 40}, {60, 60}})
        city.buildings[at].isRoad = (at.x + at.y) % 2 == 0;
    setDate(2026y / 11 / 1);
    SeasonalVisitors run{layers,    city,          world.floatingTexts, screen.assetsManager,
                         gameStats, base.language, screen.clock,        world.random};
    run.trySpawnGhost();
    layRoads({{40, 40}, {60, 60}});
    run.trySpawnGhost();
    EXPECT_EQ(layers.ghostDisplayGroup.childCount(), 0);
}

TEST_F(Scenery, EachVisitorPaysOnce) {
    layRoads({{40, 40}, {60, 60}});
    gameStats.setDiamonds(0);
    gameStats.setGold(0);
    setDate(2026y / 11 / 1);
    world.visitors.trySpawnGhost();
    tapTwice(layers.ghostDisplayGroup.child(1));
    EXPECT_EQ(layers.messageDisplayGroup.childCount(), 1);
    EXPECT_THAT(gameStats.getDiamonds(), testing::AllOf(testing::Ge(2), testing::Le(7)));
    wait(6s);
    world.visitors.trySpawnGhost();
    EXPECT_EQ(layers.ghostDisplayGroup.childCount(), 0);

    city.removeMap();
    setDate(2026y / 12 / 26);
    world.visitors.trySpawnPresent();
    tapTwice(layers.display_buildingDisplayGroup.child(1));
    ASSERT_EQ(gameStats.messageLog.size(), 1);
    EXPECT_EQ(gameStats.messageLog[0].message, fmt::format("reward: {} gold", gameStats.getGold()));
    EXPECT_EQ(gameStats.timeLastPresentBonus, screen.clock.unixTime());
}

TEST_F(Scenery, AGhostStandsStillWhileAnotherCityIsShown) {
    layRoads({{40, 50}, {60, 50}});
    setDate(2026y / 11 / 1);
    world.visitors.trySpawnGhost();
    const Node ghost = layers.ghostDisplayGroup.child(1);
    gameStats.myMap = false;
    wait(4100ms);
    const Point stopped = ghost.position();
    wait(3s);
    EXPECT_EQ(ghost.position(), stopped);

    gameStats.myMap = true;
    wait(2s);
    EXPECT_NE(ghost.position(), stopped);
}

TEST_F(Scenery, AGhostTurnsBackOnlyAtADeadEnd) {
    using enum Direction;
    const auto next = [&](Direction heading) {
        return getNewDirection(city.buildings, middle, heading, base.random);
    };
    EXPECT_FALSE(next(north));
    city.buildings[step(middle, south)].isRoad = true;
    EXPECT_EQ(next(north), south);

    // Between two ways it keeps to a fixed order, whichever way it came.
    city.buildings[step(middle, south)].isRoad = false;
    city.buildings[step(middle, east)].isRoad = city.buildings[step(middle, west)].isRoad = true;
    for (int draw = 0; draw < 20; ++draw) {
        EXPECT_EQ(next(north), east);
        EXPECT_EQ(next(south), east);
    }

    layRoads(tilesAround(middle, 1));
    city.buildings[step(middle, west)].isTunnel = true;
    for (int draw = 0; draw < 50; ++draw)
        EXPECT_THAT(next(north), testing::AnyOf(north, east));
}

TEST_F(Scenery, TheMetersShowTheFrameRate) {
    addFrameRateMeter(display.stage(), layers, gameStats, base.language, screen.clock);
    const Profiler profiler(display.stage(), screen.clock);
    profiler.group.setPosition({10, 270});
    wait(1s);
    EXPECT_EQ(gameStats.avgFPS, 60);
    const auto heightOf = [&](std::string_view text) {
        const auto shown = display.visibleTexts();
        const auto found = std::ranges::find(shown, text, &engine::VisibleText::text);
        return found == shown.end() ? std::nullopt : std::optional(found->bounds.centre().y);
    };
    ASSERT_TRUE(heightOf("60"));
    EXPECT_NEAR(*heightOf("60"), heightOf("FPS").value(), 2) << "the profiler's first row";
}

TEST_F(Scenery, TheProfilersGraphIsCurrentTheMomentItIsShown) {
    Profiler profiler(display.stage(), screen.clock, {.hideGraph = true});
    profiler.group.setPosition({10, 270});
    wait(1s);
    profiler.showGraph(true);
    wait(150ms);
    const auto shown = display.visibleTexts();
    EXPECT_NE(std::ranges::find(shown, "5 ms", &engine::VisibleText::text), shown.end()) << "its scale";
}

} // namespace
} // namespace plotmere
