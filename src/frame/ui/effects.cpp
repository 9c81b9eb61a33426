/*
 * Ties each filter name to its parameter names and to what works the filter out, which is either a
 * colour mix computed from the parameters or a shader file. The functions at the end are the way
 * in from outside: each wraps one of these kinds in an `Effect` with its values filled in. Values
 * are matched to names by position, so the arguments must keep the order of the name list in the
 * kind.
 */
#include "frame/ui/effects.hpp"

namespace plotmere::effects {
namespace {

using engine::ColourMix;
using engine::Effect;
using engine::EffectKind;
using engine::EffectValues;

/// The weights are hundredths.
template <int red, int green, int blue>
ColourMix greyPlusColour(const EffectValues& colour) {
    // Dividing by a float keeps the whole-number weights from being cut to 0. With <15, 25, 5>
    // they are 0.15, 0.25 and 0.05, so white gives a grey of 0.45 before the colour is added.
    return {0, {red / 100.f, green / 100.f, blue / 100.f}, {colour[0], colour[1], colour[2]}};
}

// The weights add up to 1.1 * 0.85 = 0.935, so white comes out slightly darker than it was.
constexpr EffectKind grayscaleKind{"filter.custom.grayscale", {}, [](const EffectValues&) {
                                       return ColourMix{0, {0.3f * 0.85f, 0.6f * 0.85f, 0.2f * 0.85f}};
                                   }};
constexpr EffectKind colouriseKind{"filter.custom.colourise", {"r", "g", "b"}, greyPlusColour<15, 25, 5>};
constexpr EffectKind colouriseflatKind{
    "filter.custom.colouriseflat", {"r", "g", "b"}, greyPlusColour<10, 10, 10>};
constexpr EffectKind eyetoolKind{"filter.custom.eyetool", {"r", "g", "b"}, greyPlusColour<30, 30, 30>};

constexpr EffectKind waterKind{"filter.custom.water", {"r"}, nullptr, "shaders/water.glsl"};
constexpr EffectKind radialProgressKind{
    "filter.custom.radialProgress", {"progress"}, nullptr, "shaders/radial_progress.glsl"};
constexpr EffectKind explodeKind{
    "filter.custom.explode", {"time", "baseHeight", "size"}, nullptr, "shaders/explode.glsl"};
constexpr EffectKind outlineGlowKind{
    "filter.custom.outlineGlow", {"size", "r", "g", "b"}, nullptr, "shaders/outline_glow.glsl"};
constexpr EffectKind linearWipeKind{
    "filter.custom.linearWipe", {"progress"}, nullptr, "shaders/linear_wipe.glsl"};

} // namespace

Effect grayscale() {
    return Effect(grayscaleKind);
}

Effect colourise(double r, double g, double b) {
    return Effect(colouriseKind, r, g, b);
}

Effect colouriseflat(double r, double g, double b) {
    return Effect(colouriseflatKind, r, g, b);
}

Effect eyetool(double r, double g, double b) {
    return Effect(eyetoolKind, r, g, b);
}

Effect water(double r) {
    return Effect(waterKind, r);
}

Effect radialProgress(double progress) {
    return Effect(radialProgressKind, progress);
}

Effect explode(double time, double baseHeight, double size) {
    return Effect(explodeKind, time, baseHeight, size);
}

// The colour is split into the three parameters that follow `size`; its alpha is not passed on.
Effect outlineGlow(double size, engine::Colour colour) {
    return Effect(outlineGlowKind, size, colour.r, colour.g, colour.b);
}

Effect linearWipe(double progress) {
    return Effect(linearWipeKind, progress);
}

} // namespace plotmere::effects
