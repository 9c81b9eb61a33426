/*
 * Keeps a steady number of clouds drifting up the map. start() places the first ones, and each
 * cloud, when its drift ends, removes itself and spawns its successor beyond the bottom edge, so
 * no timer or list of clouds is needed. Their shared layer fades as the player zooms in.
 */
#include "render/ambient/clouds.hpp"

#include "engine/core/random.hpp"
#include "engine/graphics/display.hpp"
#include "frame/core/numbers.hpp"
#include "render/world/world_layers.hpp"
#include "state/game_stats.hpp"

namespace plotmere {

namespace {

using engine::Colour;
using engine::Millis;

// Spread over the whole map, so that the sky is already full at the start instead of filling
// slowly from the bottom edge.
constexpr auto firstClouds = std::to_array<TilePos>({
    {56, 108},  {138, 36},  {192, 60}, {58, 51},   {1, 200},   {81, 153},  {174, 159}, {101, 59},
    {164, 93},  {40, 161},  {94, 200}, {200, 45},  {26, 111},  {94, 115},  {155, 200}, {34, 27},
    {200, 164}, {88, 87},   {32, 183}, {181, 80},  {66, 142},  {137, 115}, {101, 141}, {151, 58},
    {16, 157},  {115, 200}, {40, 81},  {200, 93},  {66, 15},   {150, 145}, {99, 26},   {15, 46},
    {183, 200}, {52, 178},  {200, 34}, {124, 200}, {196, 174}, {101, 170}, {154, 175}, {25, 132},
});

constexpr int frameCount = 8;
/// Clouds come and go this many rows off the map.
constexpr int rowsBeyondMap = 5;
constexpr Millis timePerRow = 1500ms;
constexpr Millis fade = 1000ms;

} // namespace

CloudSystem::CloudSystem(const WorldLayers& layers, const GameStats& gameStats, engine::Random& random)
    : layers(layers), gameStats(gameStats), random(random), scope(layers.root.display().scheduler()) {}

void CloudSystem::start() {
    // Clears what an earlier start left; otherwise a second call would double the clouds and the
    // frame callback.
    stop();
    if (!gameStats.weather)
        return;
    sheet = layers.root.display().textures().gridSheet("images/assets/cloud.png", 108, 54, frameCount);
    for (const TilePos from : firstClouds)
        spawnCloud(from);
    // The player dips below the clouds between zoom 1 and 1.5.
    scope.everyFrame(
        [this] { layers.cloudDisplayGroup.setAlpha(mclamp(1 - (layers.zoom() - 1) * 2, 0, 1)); });
}

void CloudSystem::stop() {
    scope.cancelAll();
    layers.cloudDisplayGroup.clear();
}

void CloudSystem::spawnCloud(TilePos from) {
    // Asked again for each successor: once the weather is switched off, every cloud that finishes
    // its drift is the last of its chain.
    if (!gameStats.weather)
        return;
    const engine::Group cloud =
        layers.cloudDisplayGroup.addGroup(tileCentre(from)).setScale(random.between(4, 6)).setAlpha(0);
    const engine::Picture& picture = sheet->frame(random.between(1, frameCount));
    const double side = random.between(1, 2) == 2 ? -1 : 1;
    const double height = random.between(50, 100);
    const double grey = (gameStats.isNight ? random.between(40, 80) : random.between(90, 100)) / 100.0;
    constexpr engine::Size size{128, 64};
    // The same picture twice: first the shadow, black and faint, on the ground, then the cloud
    // itself raised above it by height. Both are mirrored alike so that their outlines match.
    cloud.addImage(picture, size).setXScale(side).setFill(engine::black.withAlpha(0.15));
    cloud.addImage(picture, size).setXScale(side).setFill(Colour::grey(grey)).setY(-height);

    // The time grows with the rows to cross, so clouds from any row move at a similar pace. From
    // row 15 there are 20 rows to go, which takes 30 s, or up to 60 s with the random factor.
    const Millis drift = timePerRow * (from.y + rowsBeyondMap) * (random.between(10, 20) / 10.0);
    cloud.to(fade).alpha(random.between(7, 10) / 10.0);
    // Starts one fade before the end, so the cloud is gone from sight when it is removed. The
    // drift has to last longer than two fades, or this would overlap with the fading in.
    cloud.to(fade).delay(drift - fade).alpha(0);
    cloud.to(drift)
        .position(tileCentre({from.x + random.between(-10, 10), -rowsBeyondMap}))
        .removeAtEnd()
        .onComplete([this] {
            spawnCloud({random.between(10, map::maxTilesX - 10), map::maxTilesY + rowsBeyondMap});
        });
}

} // namespace plotmere
