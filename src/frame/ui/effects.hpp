#pragma once

#include "engine/core/colour.hpp"
#include "engine/graphics/effect.hpp"

/// The game's own filters, beside the engine's. The first four cost no draw call.
namespace plotmere::effects {

using engine::effects::blur, engine::effects::brightness, engine::effects::desaturate, engine::effects::iris,
    engine::effects::linearWipe, engine::effects::saturate, engine::effects::scatter;

/// The look of what is disabled or out of reach.
engine::Effect grayscale();
/// A dim grey picture with a colour added; the next two differ only in how bright the grey is.
engine::Effect colourise(double r = 0, double g = 0, double b = 0);
engine::Effect colouriseflat(double r = 0, double g = 0, double b = 0);
engine::Effect eyetool(double r = 0, double g = 0, double b = 0);

/// Ripples; `r` is an offset in seconds.
engine::Effect water(double r = 0);
/// Shows a clockwise arc from the top, with a glint at its tip.
engine::Effect radialProgress(double progress = 0);
/// Shatters the picture as `time` goes from 0 to 1.
engine::Effect explode(double time = 0, double baseHeight = 0, double size = 1);
/// A glow that reaches `size` pixels beyond the picture's opaque ones.
engine::Effect outlineGlow(double size = 2, engine::Colour colour = engine::white);
/// Shows the picture from the left up to `progress`.
engine::Effect linearWipe(double progress = 1);

} // namespace plotmere::effects
