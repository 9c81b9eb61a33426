/*
 * Moves a tappable ghost along the roads, one tile at a time. addGhost() finds a first heading and
 * attaches a Ghost to a new group; doMove() then picks a direction, glides to the next tile and
 * calls itself when it gets there. The roads are read anew at every step, so a ghost copes with a
 * city that is rebuilt around it. Timers, frame callback and ghost all hang on the group, and
 * removing it ends them together.
 */
#include "render/ambient/ghost.hpp"

#include "engine/core/random.hpp"
#include "engine/graphics/display.hpp"
#include "render/pictures/emitters.hpp"
#include "render/world/world_layers.hpp"
#include "state/game_stats.hpp"

#include <algorithm>

namespace plotmere {

namespace {

using engine::Emitter;
using engine::Group;

/// By Direction.
constexpr std::array ghostFrames{6, 8, 6, 7};

/// Attached to its group, whose scope owns all that it starts.
class Ghost {
public:
    Ghost(Group group, const WorldLayers& layers, const Grid<Tile>& buildings, const GameStats& gameStats,
          TilePos start, Direction heading, engine::Random& random)
        : group(group),
          layers(layers),
          buildings(buildings),
          gameStats(gameStats),
          random(random),
          at(start),
          currentDirection(heading),
          sheet(group.display().textures().gridSheet("minigame/images/ghosts.png", 100, 100)),
          trails{addEffect(group, "ghost").leaveParticlesIn(layers.ghostDisplayGroup),
                 addEffect(group, "ghost2").leaveParticlesIn(layers.ghostDisplayGroup)},
          body(group.addImage(engine::Picture(), engine::Size{35, 35})) {
        body.setScale(0.5)
            .setAlpha(0.9)
            .setBlend(engine::Blend::add)
            .setEffect(engine::effects::scatter(0.1));
        body.to(6000ms).alpha(1).easing(engine::ease::continuousLoop).repeat();
        // The lambda outlives the constructor, so it goes through this to reach the member layers
        // and not the parameter of the same name.
        group.scope().everyFrame([this] {
            for (const Emitter& trail : trails)
                scaleEmitterToZoom(trail, this->layers.zoom());
        });
    }

    void listen(std::function<void(TilePos)> onTap) {
        tapping = body.onTap([this, onTap = std::move(onTap)](const engine::TapEvent&) {
            // Only the first tap counts, although the ghost stays visible for the five seconds of
            // its fading.
            tapping.cancel();
            fadeAway();
            onTap(at);
            return true;
        });
    }

    // It waits out a visit to another city where it stands. Stranded on its way, it waits unseen and then
    // looks about afresh; it ends when it still finds no way.
    void doMove() {
        if (!gameStats.myMap) {
            group.scope().after(1000ms, [this] { doMove(); });
            return;
        }
        // Tells the two failures apart. If the road is gone when a moving ghost arrives, the
        // heading becomes empty, and the ghost hides and tries again after 4 s. That second try
        // starts without a heading, so any road will do; if it fails too, the ghost is removed.
        const bool wasUnderWay = currentDirection.has_value();
        currentDirection = getNewDirection(buildings, at, currentDirection, random);
        if (!currentDirection && !wasUnderWay)
            return group.remove();
        body.setVisible(currentDirection.has_value());
        if (!currentDirection) {
            group.scope().after(4000ms, [this] { doMove(); });
            return;
        }
        // Set before the glide begins, so a tap on the way reports the tile ahead and not the one
        // being left.
        at = step(at, *currentDirection);
        body.setPicture(sheet->frame(ghostFrames[static_cast<int>(*currentDirection)]));
        group.to(4000ms).position(tileCentre(at)).onComplete([this] { doMove(); });
    }

private:
    void fadeAway() {
        // Ends the glide, so the ghost fades where it was tapped. The pulse of the body has to
        // stop as well, since it works on the same alpha as the fade.
        group.cancelTweens();
        body.cancelTweens();
        for (const Emitter& trail : trails)
            trail.stop();
        body.to(5000ms).alpha(0).onComplete([this] { group.remove(); });
    }

    Group group;
    const WorldLayers& layers;
    const Grid<Tile>& buildings;
    const GameStats& gameStats;
    engine::Random& random;
    /// The tile that it is gliding to.
    TilePos at;
    // Empty while the ghost is stranded and hidden.
    std::optional<Direction> currentDirection;
    engine::Sheet sheet;
    std::array<Emitter, 2> trails;
    engine::Image body;
    engine::Task tapping;
};

} // namespace

std::optional<Direction> getNewDirection(const Grid<Tile>& buildings, TilePos at,
                                         std::optional<Direction> heading, engine::Random& random) {
    using enum Direction;
    const auto leadsOn = [&](Direction side) {
        const TilePos next = step(at, side);
        // The bounds are tested first, because a ghost at the edge of the map also looks at tiles
        // outside the grid.
        return map::contains(next) && buildings[next].isRoad && !buildings[next].isTunnel;
    };
    const auto firstOf = [&](std::initializer_list<Direction> order) -> std::optional<Direction> {
        for (Direction side : order)
            if (leadsOn(side))
                return side;
        return std::nullopt;
    };
    // The way back counts too: a straight road or a bend has two ways, a dead end one.
    const auto ways = std::ranges::count_if(directions, leadsOn);
    if (ways > 2 || !heading) {
        // Drawn as 1 to 4, which stand for north, south, east and west.
        constexpr std::array drawn{north, south, east, west};
        // Draws until a side fits. With a single open way and no heading, all 51 draws miss with a
        // chance of 0.75 to the power of 51, less than one in two million. With no way at all they
        // always miss, and the result is empty.
        constexpr int draws = 51;
        for (int draw = 0; draw < draws; ++draw)
            if (const Direction side = drawn[random.between(1, 4) - 1];
                leadsOn(side) && (!heading || side != opposite(*heading)))
                return side;
        return std::nullopt;
    }
    if (ways == 2) {
        // Each list leaves out the way back. As two ways are open, at least one of them is in the
        // list, so a ghost heading north into a bend from south to east goes east.
        switch (*heading) {
        case north: return firstOf({north, east, west});
        case south: return firstOf({south, east, west});
        case west: return firstOf({north, south, west});
        case east: return firstOf({north, south, east});
        }
    }
    // One way is a dead end, where the only road may be the one it came by; with none the result
    // is empty.
    return firstOf({north, south, west, east});
}

Group addGhost(const WorldLayers& layers, const Grid<Tile>& buildings, const GameStats& gameStats,
               TilePos start, engine::Random& random, std::function<void(TilePos)> onTap) {
    const Group group = layers.ghostDisplayGroup.addGroup(tileCentre(start));
    const std::optional<Direction> heading = getNewDirection(buildings, start, std::nullopt, random);
    if (!heading) {
        group.remove();
        return group;
    }
    // The heading only rules out its opposite: doMove() chooses again from the same tile, so at a
    // junction the first step may differ from the heading drawn here.
    Ghost& ghost = group.attach<Ghost>(group, layers, buildings, gameStats, start, *heading, random);
    ghost.listen(std::move(onTap));
    ghost.doMove();
    return group;
}

} // namespace plotmere
