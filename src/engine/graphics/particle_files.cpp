/*
 * Turns JSON particle files into settings for emitters, and keeps each result under its file name.
 * A request first looks in that store; only a name not seen before is read, parsed and added.
 * Parsing copies most numbers through tables that pair a key with a field, then works out by hand
 * the values that need clamping, combining or a choice. The texture comes last, looked up beside
 * the particle file.
 */
#include "engine/graphics/particle_files.hpp"

#include "engine/core/json.hpp"
#include "engine/graphics/textures.hpp"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

using Settings = ParticleSettings;

// A further plain number needs only a row here, as the reading loop assigns through the member
// pointer.
constexpr std::pair<std::string_view, double Settings::*> figures[] = {
    {"duration", &Settings::duration},
    {"particleLifespan", &Settings::particleLifespan},
    {"particleLifespanVariance", &Settings::particleLifespanVariance},
    {"startParticleSize", &Settings::startParticleSize},
    {"startParticleSizeVariance", &Settings::startParticleSizeVariance},
    {"finishParticleSize", &Settings::finishParticleSize},
    {"finishParticleSizeVariance", &Settings::finishParticleSizeVariance},
    {"rotationStart", &Settings::rotationStart},
    {"rotationStartVariance", &Settings::rotationStartVariance},
    {"rotationEnd", &Settings::rotationEnd},
    {"rotationEndVariance", &Settings::rotationEndVariance},
    {"angle", &Settings::angle},
    {"angleVariance", &Settings::angleVariance},
    {"speed", &Settings::speed},
    {"speedVariance", &Settings::speedVariance},
    {"radialAcceleration", &Settings::radialAcceleration},
    {"radialAccelVariance", &Settings::radialAccelVariance},
    {"tangentialAcceleration", &Settings::tangentialAcceleration},
    {"tangentialAccelVariance", &Settings::tangentialAccelVariance},
    {"maxRadius", &Settings::maxRadius},
    {"maxRadiusVariance", &Settings::maxRadiusVariance},
    {"minRadius", &Settings::minRadius},
    {"minRadiusVariance", &Settings::minRadiusVariance},
    {"rotatePerSecond", &Settings::rotatePerSecond},
    {"rotatePerSecondVariance", &Settings::rotatePerSecondVariance},
};

constexpr std::pair<std::string_view, Colour Settings::*> colours[] = {
    {"startColor", &Settings::startColor},
    {"startColorVariance", &Settings::startColorVariance},
    {"finishColor", &Settings::finishColor},
    {"finishColorVariance", &Settings::finishColorVariance},
};

/// Particle files give blending as GL's factor numbers; this one, as the destination's, adds light.
constexpr double factorOne = 1;

} // namespace

// The reference stays valid while other files are added, since a map never moves its entries.
// Default settings from a failed read are stored too, so a bad file is reported once and not tried
// again.
const ParticleSettings& ParticleFiles::load(std::string_view name) {
    auto found = loaded.find(name);
    if (found == loaded.end())
        found = loaded.emplace(name, read(name)).first;
    return found->second;
}

ParticleSettings ParticleFiles::read(std::string_view name) const {
    const json::Value file = json::parse(files.read(Folder::resources, name).value_or(""));
    if (!file.is_object())
        return textures.reportMissing(name), Settings{};
    const auto number = [&](std::string_view key, double otherwise = 0) {
        return json::number(file, key).value_or(otherwise);
    };

    Settings settings;
    // The field's own default serves as the fallback, so a key the file lacks leaves it unchanged.
    for (const auto& [key, field] : figures)
        settings.*field = number(key, settings.*field);
    // Each key is a stem for four numbers: "startColor" reads "startColorRed" to
    // "startColorAlpha", and a missing channel alone keeps its default.
    for (const auto& [key, field] : colours) {
        const std::string stem(key);
        const Colour usual = settings.*field;
        settings.*field = {number(stem + "Red", usual.r), number(stem + "Green", usual.g),
                           number(stem + "Blue", usual.b), number(stem + "Alpha", usual.a)};
    }
    // Clamped while still a double, because converting one beyond int's range is undefined: 20000
    // gives 10000, -5 gives 0.
    settings.maxParticles = static_cast<int>(std::clamp(number("maxParticles"), 0.0, 10000.0));
    settings.sourcePositionVariance = {number("sourcePositionVariancex"), number("sourcePositionVariancey")};
    settings.gravity = {number("gravityx"), number("gravityy")};
    settings.isRadial = number("emitterType") == 1;
    settings.blend = number("blendFuncDestination") == factorOne ? Blend::add : Blend::normal;
    // "effects/fire.json" gives "effects/". Without a slash, npos + 1 wraps to 0 and the folder is
    // empty.
    const std::string folder(name.substr(0, name.rfind('/') + 1));
    settings.texture = textures.picture(folder + json::text(file, "textureFileName").value_or(""));
    return settings;
}

} // namespace engine
