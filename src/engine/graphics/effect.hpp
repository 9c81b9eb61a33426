#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace engine {

constexpr std::size_t maxEffectParameters = 8;
using EffectValues = std::array<float, maxEffectParameters>;

/// rgb' = rgb * keep + dot(rgb, grey) + add * alpha, before the object's tint. Each figure is within ±4.
struct ColourMix {
    float keep = 1;
    std::array<float, 3> grey{};
    std::array<float, 3> add{};
};

/// A way of filtering an object's picture. Kinds are constants; exactly one of `mix` and `shader` is set.
struct EffectKind {
    std::string_view name;
    std::array<std::string_view, maxEffectParameters> parameters{};
    /// A colour effect rides in the vertices, so any number of objects can have one at no cost.
    ColourMix (*mix)(const EffectValues&) = nullptr;
    /// A resource file that defines `vec4 effect(vec2 uv)`; see "shaders/sprite.frag" for what it can use.
    /// Neighbouring objects share a draw call only when picture and parameters are equal.
    std::string_view shader;
};

/// An effect with its parameters, in the order in which its kind names them.
struct Effect {
    const EffectKind* kind = nullptr;
    EffectValues values{};

    constexpr Effect() = default;
    template <class... Values>
    constexpr explicit Effect(const EffectKind& kind, Values... values)
        : kind(&kind), values{static_cast<float>(values)...} {}

    constexpr bool operator==(const Effect&) const = default;

    /// Null for a name that the kind does not have.
    float* parameter(std::string_view name);
};

/// The built-in effects. Each can be tweened by the names of its arguments.
namespace effects {

/// Adds `intensity` to every channel.
Effect brightness(double intensity);
/// 0 is grey, 1 unchanged, more is more vivid.
Effect saturate(double intensity);
/// 0 is unchanged, 1 grey.
Effect desaturate(double intensity);
/// `radius` is in pixels of the picture.
Effect blur(double radius = 2);
/// Opens a round hole about a centre given from 0 to 1; `aperture` 0 is closed and 1 shows nothing.
/// `aspectRatio` is the object's width over its height.
Effect iris(double centreX, double centreY, double aperture, double aspectRatio, double smoothness);
/// Reveals the picture along a direction as `progress` goes from 0 to 1: (0, 1) is top to bottom.
Effect linearWipe(double directionX, double directionY, double progress, double smoothness = 0.1);
/// Throws the pixels about, by up to a quarter of the picture at `intensity` 1.
Effect scatter(double intensity);

} // namespace effects

} // namespace engine
