/*
 * Turns a building's `emitter` name and offsets into at most two particle emitters inside its
 * group. `getBuildingEmitter` lets `addEmitters` choose a recipe by name, and each recipe builds
 * its emitters with `addEffect`, which attaches the file's own particle sizes to the handle. Both
 * zoom functions multiply those attached sizes and not the current ones, so a later zoom does not
 * compound an earlier one. An emitter without attached sizes passes through them unchanged.
 */
#include "render/pictures/emitters.hpp"

#include "city/grid/building_kinds.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace plotmere {

namespace {

using engine::Colour;
using engine::Emitter;
using engine::Group;
using engine::ParticleSettings;
using engine::Point;
using Emitters = std::array<Emitter, 2>;

struct FileSizes {
    double startSize, startVariance;
    double endSize, endVariance;
};

/// A kind of effect that is one particle file in two fixed places.
struct TwinEffect {
    std::string_view kind;
    std::string_view file;
    Point first;
    Point second;
};

// These kinds ignore the row's `emitterX` and `emitterY`; both places are fixed here.
constexpr auto twinEffects = std::to_array<TwinEffect>({
    {"crypt", "firepit", {0, -28}, {25, -43}},
    {"supremecourt", "smallfountain", {19, -3}, {84, -35}},
    {"brandenburggate", "smallfountain", {-5, 2}, {37, -19}},
});

Emitters addTwins(const Group& group, const TwinEffect& twins) {
    return {addEffect(group, twins.file, twins.first), addEffect(group, twins.file, twins.second)};
}

Emitters addPlumes(const BuildingSpec& row, const Group& group, const BuildingEmitterOptions& options) {
    const bool isSmoke = row.emitter == "smoke";
    // Only `u7` with vapour gets two plumes, at fixed places. Otherwise the second handle stays
    // empty, and the loop below relies on calls on it doing nothing.
    const Emitters plumes =
        !isSmoke && row.name == "u7"
            ? addTwins(group, {.file = row.emitter, .first = {-24, -65}, .second = {15, -55}})
            : Emitters{addEffect(group, row.emitter, {row.emitterX, row.emitterY})};
    for (const Emitter& plume : plumes) {
        // A mirrored building mirrors them once more, so that the wind blows one way over the whole city.
        plume.setXScale(options.isMirrored ? -1 : 1);
        if (options.isNight)
            plume.adjust([&](ParticleSettings& particles) {
                // Night sets the start colour to grey 0.5 for smoke and 0.15 for vapour, and keeps
                // the file's alpha.
                particles.startColor = Colour::grey(isSmoke ? 0.5 : 0.15, particles.startColor.a);
            });
    }
    return plumes;
}

Emitters addWaterfall(const Group& group, Point top, bool isNight) {
    const Emitter fall = addEffect(group, "waterfall", top).setAlpha(0.6);
    if (isNight)
        fall.adjust([](ParticleSettings& particles) {
            // Blue loses twice as much as red and green: {0.5, 0.6, 0.9} becomes {0.4, 0.5, 0.7}.
            for (Colour* colour : {&particles.startColor, &particles.finishColor})
                *colour = {colour->r - 0.1, colour->g - 0.1, colour->b - 0.2, colour->a};
        });
    // The spray has a fixed place, whatever `top` is. It stays hidden for the first second and is
    // fully seen after 1.5 seconds.
    const Emitter spray =
        addEffect(group, "waterfallbase", {20, -30}).setRotation(-20).setScale(1.25, 0.5).setAlpha(0);
    spray.to(500ms).delay(1000ms).alpha(1);
    return {fall, spray};
}

Emitters addEmitters(const BuildingSpec& row, const Group& group, const BuildingEmitterOptions& options) {
    const std::string_view kind = row.emitter;
    const Point place{row.emitterX, row.emitterY};
    const bool isVolcano = isOneOf(kind, {"volcano", "volcanolarge"});
    // A skipped volcano loses its smoke as well. If bursts are wanted, a volcano gets smoke and
    // eruption, while a geyser falls through to the single effect at the end.
    const bool isBurst = isVolcano || isOneOf(kind, {"geyser", "geyserlarge"});

    // A launch makes its own smoke.
    if (kind.empty() || kind == "rocketsmoke" || (isBurst && options.skipBursts))
        return {};
    if (isVolcano)
        return {addEffect(group, "volcanosmoke", place), addEffect(group, kind, place)};
    if (isOneOf(kind, {"smoke", "watervapour"}))
        return addPlumes(row, group, options);
    if (kind == "waterfall")
        return addWaterfall(group, place, options.isNight);
    if (const auto twins = std::ranges::find(twinEffects, kind, &TwinEffect::kind);
        twins != twinEffects.end())
        return addTwins(group, *twins);
    return {addEffect(group, kind, place)};
}

} // namespace

Emitter addEffect(const Group& group, std::string_view name, Point position) {
    const Emitter emitter = group.addEmitter(fmt::format("effects/{}.json", name)).setPosition(position);
    if (emitter) {
        // Read before anyone scales the emitter; taken later, the sizes would already include a
        // zoom.
        const ParticleSettings file = emitter.settings();
        emitter.attach<FileSizes>(FileSizes{file.startParticleSize, file.startParticleSizeVariance,
                                            file.finishParticleSize, file.finishParticleSizeVariance});
    }
    return emitter;
}

Emitter scaleEmitterToZoom(const Emitter& emitter, double zoom) {
    if (const auto* file = emitter.attached<FileSizes>())
        emitter.adjust([&](ParticleSettings& particles) {
            // With a file size of 10, zoom 0.25 gives 2.5, and a following zoom of 0.5 gives 5,
            // not 1.25.
            particles.startParticleSize = file->startSize * zoom;
            particles.startParticleSizeVariance = file->startVariance * zoom;
            particles.finishParticleSize = file->endSize * zoom;
            particles.finishParticleSizeVariance = file->endVariance * zoom;
        });
    return emitter;
}

void refitToZoom(const Emitter& emitter, double zoom) {
    if (const auto* file = emitter.attached<FileSizes>())
        emitter.adjust([&](ParticleSettings& particles) {
            // A file size of 10 at zoom 0.25 becomes 2 here, where `scaleEmitterToZoom` gives 2.5.
            particles.startParticleSize = std::floor(file->startSize * zoom);
            particles.finishParticleSize = std::floor(file->endSize * zoom);
        });
}

void switchEmitter(const Emitter& emitter, bool isOn) {
    (isOn ? emitter.start() : emitter.pause()).setVisible(isOn);
}

// The callback keeps its own copy of the handle, since the caller's `object` may be gone when the
// timer fires. An empty handle is ignored.
void killEmitter(const engine::Node& object, engine::Millis delay) {
    if (object)
        object.scope().after(delay, [object] { object.remove(); });
}

Emitters getBuildingEmitter(const BuildingSpec& row, const Group& group,
                            const BuildingEmitterOptions& options) {
    const Emitters emitters = addEmitters(row, group, options);
    for (const Emitter& emitter : emitters)
        scaleEmitterToZoom(emitter, options.sizeFactor);
    return emitters;
}

} // namespace plotmere
