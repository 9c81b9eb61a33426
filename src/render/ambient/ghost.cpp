#include "render/ambient/ghost.hpp"

#include "engine/core/random.hpp"
#include "engine/graphics/display.hpp"
#include "render/pictures/emitters.hpp"
#include "render/world/world_layers.hpp"

namespace plotmere {

namespace {

using engine::Emitter;
using engine::Group;

/// By Direction.
constexpr std::array ghostFrames{6, 8, 6, 7};

/// Attached to its group, whose scope owns all that it starts.
class Ghost {
public:
    Ghost(Group group, const WorldLayers& layers, const Grid<Tile>& buildings, TilePos start,
          engine::Random& random)
        : group(group),
          layers(layers),
          buildings(buildings),
          random(random),
          at(start),
          sheet(group.display().textures().gridSheet("minigame/images/ghosts.png", 100, 100)),
          trails{addEffect(group, "ghost").leaveParticlesIn(layers.ghostDisplayGroup),
                 addEffect(group, "ghost2").leaveParticlesIn(layers.ghostDisplayGroup)},
          body(group.addImage(engine::Picture(), engine::Size{35, 35})) {
        body.setScale(0.5)
            .setAlpha(0.9)
            .setBlend(engine::Blend::add)
            .setEffect(engine::effects::scatter(0.1));
        body.to(6000ms).alpha(1).easing(engine::ease::continuousLoop).repeat();
        group.scope().everyFrame([this] {
            for (const Emitter& trail : trails)
                scaleEmitterToZoom(trail, this->layers.zoom());
        });
    }

    void listen(std::function<void(TilePos)> onTap) {
        tapping = body.onTap([this, onTap = std::move(onTap)](const engine::TapEvent&) {
            tapping.cancel();
            fadeAway();
            onTap(at);
            return true;
        });
    }

    void doMove() {
        currentDirection = getNewDirection(buildings, at, currentDirection, random);
        if (!currentDirection)
            return group.remove();
        at = step(at, *currentDirection);
        body.setPicture(sheet->frame(ghostFrames[static_cast<int>(*currentDirection)]));
        group.to(4000ms).position(tileCentre(at)).onComplete([this] { doMove(); });
    }

private:
    void fadeAway() {
        group.cancelTweens();
        body.cancelTweens();
        for (const Emitter& trail : trails)
            trail.stop();
        body.to(5000ms).alpha(0).onComplete([this] { group.remove(); });
    }

    Group group;
    const WorldLayers& layers;
    const Grid<Tile>& buildings;
    engine::Random& random;
    /// The tile that it is gliding to.
    TilePos at;
    std::optional<Direction> currentDirection;
    engine::Sheet sheet;
    std::array<Emitter, 2> trails;
    engine::Image body;
    engine::Task tapping;
};

} // namespace

std::optional<Direction> getNewDirection(const Grid<Tile>& buildings, TilePos at,
                                         std::optional<Direction> heading, engine::Random& random) {
    std::vector<Direction> ways;
    for (Direction side : directions)
        if (const TilePos next = step(at, side);
            map::contains(next) && buildings[next].isRoad && !buildings[next].isTunnel)
            ways.push_back(side);
    if (heading && ways.size() > 1)
        std::erase(ways, opposite(*heading));
    return ways.empty() ? std::nullopt : std::optional(random.pick(ways));
}

Group addGhost(const WorldLayers& layers, const Grid<Tile>& buildings, TilePos start, engine::Random& random,
               std::function<void(TilePos)> onTap) {
    const Group group = layers.ghostDisplayGroup.addGroup(tileCentre(start));
    Ghost& ghost = group.attach<Ghost>(group, layers, buildings, start, random);
    ghost.listen(std::move(onTap));
    ghost.doMove();
    return group;
}

} // namespace plotmere
