/*
 * Ties the built-in effect functions to constant kinds, which hold the parameter names and either
 * a function from values to a colour mix or the name of a shader. The functions merely store their
 * arguments beside a pointer to the kind, so argument order must match the kind's list of names.
 * Effect::parameter relies on that same order to find a value by name.
 */
#include "engine/graphics/effect.hpp"

namespace engine {
namespace {

// The three weights add up to 1, so `keep` and `grey` together do too and a grey pixel stays as it
// is. Saturation 0.5 keeps half and adds half the luminance; above 1 the weights turn negative and
// push the channels away from grey.
constexpr ColourMix withSaturation(float saturation) {
    const float grey = 1 - saturation;
    return {.keep = saturation, .grey = {0.2125f * grey, 0.7154f * grey, 0.0721f * grey}};
}

constexpr EffectKind brightnessKind{"filter.brightness", {"intensity"}, [](const EffectValues& values) {
                                        return ColourMix{.add = {values[0], values[0], values[0]}};
                                    }};
constexpr EffectKind saturateKind{
    "filter.saturate", {"intensity"}, [](const EffectValues& values) { return withSaturation(values[0]); }};
constexpr EffectKind desaturateKind{"filter.desaturate", {"intensity"}, [](const EffectValues& values) {
                                        return withSaturation(1 - values[0]);
                                    }};
constexpr EffectKind blurKind{.name = "filter.blur", .parameters = {"radius"}, .shader = "shaders/blur.glsl"};
constexpr EffectKind irisKind{.name = "filter.iris",
                              .parameters = {"centreX", "centreY", "aperture", "aspectRatio", "smoothness"},
                              .shader = "shaders/iris.glsl"};
constexpr EffectKind wipeKind{.name = "filter.linearWipe",
                              .parameters = {"directionX", "directionY", "progress", "smoothness"},
                              .shader = "shaders/wipe.glsl"};
constexpr EffectKind scatterKind{
    .name = "filter.scatter", .parameters = {"intensity"}, .shader = "shaders/scatter.glsl"};

} // namespace

float* Effect::parameter(std::string_view name) {
    // Testing `kind` first gives a default-built effect null for every name. The pointer leads
    // into this effect's own `values`, so it must not outlive the effect.
    for (std::size_t i = 0; kind && i < maxEffectParameters; ++i)
        if (kind->parameters[i] == name)
            return &values[i];
    return nullptr;
}

namespace effects {

Effect brightness(double intensity) {
    return Effect(brightnessKind, intensity);
}

Effect saturate(double intensity) {
    return Effect(saturateKind, intensity);
}

Effect desaturate(double intensity) {
    return Effect(desaturateKind, intensity);
}

Effect blur(double radius) {
    return Effect(blurKind, radius);
}

Effect iris(double centreX, double centreY, double aperture, double aspectRatio, double smoothness) {
    return Effect(irisKind, centreX, centreY, aperture, aspectRatio, smoothness);
}

Effect linearWipe(double directionX, double directionY, double progress, double smoothness) {
    return Effect(wipeKind, directionX, directionY, progress, smoothness);
}

Effect scatter(double intensity) {
    return Effect(scatterKind, intensity);
}

} // namespace effects

} // namespace engine
