/*
 * Runs the moving effects of certain buildings: rockets and shuttles that lift off, balloons that
 * drift away, and emitters for the rest. The craft are added to the building's group first, with
 * their parts attached to their own groups, and a run later fetches those parts to animate them. A
 * flag on the tile keeps a second run from starting during the first, and a timer on the building
 * clears it. When a flight ends, the craft goes back to its place and fades in as the current view
 * allows.
 */
#include "render/tiles/special_animations.hpp"

#include "city/grid/building_kinds.hpp"
#include "city/grid/city.hpp"
#include "engine/core/random.hpp"
#include "frame/core/limits.hpp"
#include "render/caches/world_sheets.hpp"
#include "render/pictures/emitters.hpp"
#include "render/world/view_state.hpp"
#include "render/world/world_layers.hpp"
#include "state/game_stats.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace plotmere {

using engine::Emitter;
using engine::Group;
using engine::Millis;
using engine::Point;
namespace ease = engine::ease;

/// Positions are in the building's group. A shuttle has two trails and two clouds of smoke, a rocket one.
struct LaunchSite {
    // Also the name of the craft's frame in the vehicles sheet.
    std::string_view building;
    bool isShuttle;
    Point craft;
    std::array<Point, 2> trails;
    double trailRotation;
    Point smoke;
    // How far the craft moves from its place, not where it ends; a negative y is upwards.
    Point climb;

    // Bounds the loops over trails, so the second point of a one-engine site is never read.
    int engineCount() const { return isShuttle ? 2 : 1; }
};

namespace {

// Must outlive a flight: launch keeps a reference to an entry until the craft is back.
constexpr auto launchSites = std::to_array<LaunchSite>({
    {"m28", true, {-8, -56.5}, {{{-19, -22}, {-4, -30}}}, 0, {-10, -15}, {0, -5000}},
    {"m29", true, {-10.25, -74.5}, {{{1, -32}, {18, -42}}}, -30, {20, -25}, {-2500, -5000}},
    {"m152", false, {-6.75, -127}, {{{-6.75, -45}}}, 0, {-6, -50}, {0, -5000}},
});

constexpr std::string_view balloonSite = "c143";
constexpr std::array<Point, 2> balloonMoorings{{{-1.25, -81.25}, {-48.5, -57.75}}};

const LaunchSite* launchSiteOf(std::string_view id) {
    const auto site = std::ranges::find(launchSites, id, &LaunchSite::building);
    return site == launchSites.end() ? nullptr : &*site;
}

void removeEmitters(TileGraphics& tile) {
    for (const Emitter& emitter : tile.emitters)
        emitter.remove();
}

// Captures the tile's entry by reference, so the flag cleared is the one in the grid and not a
// copy.
void endAfter(TileGraphics& tile, Millis time) {
    tile.buildingGraphic.scope().after(time, [&tile] { tile.isAnimating = false; });
}

} // namespace

bool hasSpecialAnimation(const BuildingSpec* row) {
    return row &&
           std::ranges::find(limits::buildingsWithEmitter, row->name) != limits::buildingsWithEmitter.end();
}

SpecialAnimations::SpecialAnimations(const WorldLayers& layers, const City& city,
                                     Grid<TileGraphics>& graphics, WorldSheets& sheets, const ViewState& view,
                                     const GameStats& gameStats, engine::Random& random)
    : layers(layers),
      city(city),
      graphics(graphics),
      sheets(sheets),
      view(view),
      gameStats(gameStats),
      random(random) {}

void SpecialAnimations::addCraft(TilePos at) {
    const std::string_view id = city.buildings[at].buildingId();
    if (const LaunchSite* site = launchSiteOf(id))
        addRocket(graphics[at], *site);
    else if (id == balloonSite)
        addBalloons(graphics[at]);
}

void SpecialAnimations::addRocket(TileGraphics& tile, const LaunchSite& site) {
    // Trails and craft share one group, so a single movement or fade carries them together.
    const Group group = tile.rocketGraphic = tile.buildingGraphic.addGroup();
    Rocket& rocket = group.attach<Rocket>();
    // Trails begin stopped and invisible; launch starts them after ignition.
    for (int i = 0; i < site.engineCount(); ++i)
        rocket.trails[i] =
            addEffect(group, site.isShuttle ? "shuttlerockettrail" : "rockettrail", site.trails[i])
                .setRotation(site.trailRotation)
                .setAlpha(0)
                .stop();
    rocket.image = group.addImage(sheets.frame(WorldSheet::vehicles, site.building))
                       .setScale(0.5)
                       .setPosition(site.craft);
}

void SpecialAnimations::addBalloons(TileGraphics& tile) {
    for (std::size_t i = 0; i < balloonMoorings.size(); ++i) {
        const Group group = tile.balloonGraphics[i] =
            tile.buildingGraphic.addGroup(balloonMoorings[i]).setScale(0.5);
        // The shadow belongs to the group and not to the image, so when the image rises inside the
        // group the gap between them grows.
        if (!gameStats.isNight)
            group.addCircle({0, 50}, 35).setFill(engine::black).setAlpha(0.1).setYScale(0.5);
        const engine::Image image =
            group.addImage(sheets.frame(WorldSheet::vehicles, fmt::format("balloon{}", i + 1)));
        // The mooring is kept with the balloon because the flight moves the group and has to bring
        // it back.
        group.attach<Balloon>(Balloon{image, balloonMoorings[i]});
    }
}

void SpecialAnimations::runEmitterSoon(TilePos at) {
    // Spares other buildings a timer. runEmitter checks again, since the view or the tile may
    // change during the wait.
    if (const Group building = graphics[at].buildingGraphic;
        building && hasSpecialAnimation(city.buildings[at].building))
        building.scope().after(500ms, [this, at] { runEmitter(at); });
}

void SpecialAnimations::runEmitter(TilePos at) {
    const Tile& site = city.buildings[at];
    TileGraphics& tile = graphics[at];
    if (view.isInspecting() || view.uiMode != UiMode::none || gameStats.detail == Detail::off ||
        tile.isAnimating || !tile.buildingGraphic || !hasSpecialAnimation(site.building))
        return;

    // From here each branch has to clear the flag again, or the building would never run another
    // time.
    tile.isAnimating = true;
    if (const LaunchSite* pad = launchSiteOf(site.buildingId())) {
        launch(tile, *pad);
    } else if (site.buildingId() == balloonSite) {
        const Millis first = fly(tile.balloonGraphics[0], site.mirrorBuilding);
        // The tile is free once the slower balloon is done: 95 s and 110 s give 110 s.
        endAfter(tile, std::max(first, fly(tile.balloonGraphics[1], site.mirrorBuilding)));
    } else {
        erupt(tile, *site.building);
    }
}

void SpecialAnimations::launch(TileGraphics& tile, const LaunchSite& site) {
    const Group craft = tile.rocketGraphic;
    const Rocket* rocket = craft.attached<Rocket>();
    if (!rocket) {
        // No timer has been set yet, so the flag is cleared by hand.
        tile.isAnimating = false;
        return;
    }
    makeLaunchSmoke(tile, site);

    constexpr Millis ignition = 1000ms;
    constexpr Millis fade = 500ms;
    const Millis flight(random.between(15'000, 20'000));
    // With a flight of 16 s, the climb runs from 1 s to 17 s, and the group is then put back at
    // its origin and faded in.
    craft.to(flight)
        .delay(ignition)
        .moveBy(site.climb)
        .easing(site.isShuttle ? ease::inCubic : ease::inQuad)
        .onComplete([this, craft, &site] { fadeBackIn(craft.setPosition({}), site.isShuttle); });
    // The delay leaves ignition out, so in that flight the craft fades from 15.5 s to 16 s and is
    // out of sight before it is put back.
    craft.to(fade).delay(flight - fade).alpha(0);
    endAfter(tile, ignition + flight);

    for (const Emitter& trail : rocket->trails) {
        // A rocket fills one of the two places.
        if (!trail)
            continue;
        // The zoom scale comes first, because setYScale then flattens the flame to almost nothing
        // for it to grow from.
        scaleEmitterToZoom(trail, layers.zoom()).setYScale(0.01);
        trail.to(site.isShuttle ? 7000ms : 5000ms).delay(ignition).yScale(1).onStart([trail] {
            trail.setAlpha(1).start();
        });
        // Emission stops as the fade begins, together with the craft's own.
        trail.to(fade).delay(flight - fade).alpha(0).onStart([trail] { trail.stop(); });
    }
}

void SpecialAnimations::makeLaunchSmoke(TileGraphics& tile, const LaunchSite& site) {
    // The handles are about to be overwritten, so emitters of an earlier run go first.
    removeEmitters(tile);
    for (int i = 0; i < site.engineCount(); ++i) {
        const Emitter smoke = tile.emitters[i] = addEffect(tile.buildingGraphic, "rocketsmoke", site.smoke);
        scaleEmitterToZoom(smoke, layers.zoom()).setScale(1.25, 0.5).setAlpha(0).to(2000ms).alpha(1);
        killEmitter(smoke, 10s);
    }
    // The smoke was added after the craft and would cover it; a shuttle is brought in front, a
    // rocket stays behind its smoke.
    if (site.isShuttle)
        tile.rocketGraphic.toFront();
}

/// Returns the time after which the balloon may fly again.
Millis SpecialAnimations::fly(const Group& group, bool isMirrored) {
    const Balloon* balloon = group.attached<Balloon>();
    // A time of zero leaves the other balloon to decide when the tile is free.
    if (!balloon)
        return {};
    constexpr Millis ascent = 7000ms;
    constexpr Millis fade = 1000ms;
    const Millis wait(random.between(2000, 5000));
    const Millis flight(random.between(90'000, 110'000));
    const double drift = random.between(750, 1250) * (isMirrored ? -1 : 1);
    const double sink = random.between(-100, 100);

    // Height is gained by the image inside the group, while the group itself drifts sideways. The
    // group's own y starts to change once the ascent is over.
    balloon->image.to(ascent).delay(wait).y(-random.between(100, 200)).easing(ease::inOutQuad);
    group.to(flight).delay(wait).x(balloon->start.x + drift).easing(ease::inSine);
    group.to(flight - ascent).delay(wait + ascent).y(balloon->start.y + sink).easing(ease::inSine);
    // The delay leaves the wait out: with a wait of 3 s and a flight of 100 s, the fade ends at
    // 100 s while the drift would run to 103 s.
    group.to(fade).delay(flight - fade).alpha(0).onComplete([this, group, balloon] {
        // Stops the drift still under way, which would pull the group off its mooring again. It
        // must come before fadeBackIn, whose own tween it would otherwise cancel.
        group.cancelTweens();
        balloon->image.setY(0);
        fadeBackIn(group.setPosition(balloon->start), true);
    });
    return wait + flight;
}

void SpecialAnimations::erupt(TileGraphics& tile, const BuildingSpec& row) {
    const bool isVolcano = isOneOf<std::string_view>(row.name, {"l33", "l34"});
    const Millis time = isVolcano ? 11s : 15s;
    // Each emitter is given the same lifetime as the tile's flag, so the effect and the block on a
    // new run end together.
    const auto add = [&](std::string_view effect) {
        const Emitter emitter = addEffect(tile.buildingGraphic, effect, {row.emitterX, row.emitterY});
        killEmitter(emitter, time);
        return scaleEmitterToZoom(emitter, layers.zoom());
    };
    removeEmitters(tile);
    // A volcano adds smoke of its own to the emitter named in its row.
    if (isVolcano)
        tile.emitters = {add("volcanosmoke"), add(row.emitter)};
    else
        tile.emitters = {add(row.emitter)};
    endAfter(tile, time);
}

void SpecialAnimations::fadeBackIn(const Group& craft, bool staysHiddenAmongFootprints) const {
    double alpha = 1;
    if (view.eyeToolView) {
        const bool showsFootprints = view.eyeToolView_Show == EyeCategory::all;
        // Without the enhanced tool the craft stays hidden in every eye view. With it, shuttles
        // and balloons are hidden under the "all" category, where a rocket shows at 0.4; under
        // transport, craft show in full.
        if (!gameStats.enhancedEyeTool || (showsFootprints && staysHiddenAmongFootprints))
            alpha = 0;
        else if (view.eyeToolView_Show != EyeCategory::transport)
            alpha = 0.4;
    }
    craft.setAlpha(0).to(500ms).alpha(alpha);
}

} // namespace plotmere
