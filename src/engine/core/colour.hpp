#pragma once

#include <algorithm>

namespace engine {

/// Channels from 0 to 1, not multiplied by alpha. Values outside that range are clamped when drawn.
struct Colour {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    constexpr Colour() = default;
    constexpr Colour(double red, double green, double blue, double alpha = 1)
        : r(static_cast<float>(red)),
          g(static_cast<float>(green)),
          b(static_cast<float>(blue)),
          a(static_cast<float>(alpha)) {}

    static constexpr Colour grey(double level, double alpha = 1) { return {level, level, level, alpha}; }
    static constexpr Colour fromBytes(int red, int green, int blue) {
        return {red / 255.0, green / 255.0, blue / 255.0};
    }

    constexpr bool operator==(const Colour&) const = default;

    constexpr Colour withAlpha(double alpha) const { return {r, g, b, alpha}; }
    /// Adds to red, green and blue; a negative amount darkens.
    constexpr Colour lifted(double amount) const { return {r + amount, g + amount, b + amount, a}; }
    constexpr Colour scaled(double factor) const { return {r * factor, g * factor, b * factor, a}; }
    constexpr Colour clamped() const {
        return {std::clamp(r, 0.f, 1.f), std::clamp(g, 0.f, 1.f), std::clamp(b, 0.f, 1.f),
                std::clamp(a, 0.f, 1.f)};
    }
    constexpr Colour mixed(Colour other, double share) const {
        return {r + (other.r - r) * share, g + (other.g - g) * share, b + (other.b - b) * share,
                a + (other.a - a) * share};
    }
};

constexpr Colour white = Colour::grey(1);
constexpr Colour black = Colour::grey(0);
constexpr Colour transparent = Colour::grey(0, 0);

/// The way from a gradient's first colour to its second.
enum class Towards { down, up, left, right };

struct Gradient {
    Colour from;
    Colour to;
    Towards direction = Towards::down;

    constexpr bool operator==(const Gradient&) const = default;
};

} // namespace engine
