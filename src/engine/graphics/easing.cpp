/*
 * Shapes progress t, meant to lie in 0 to 1, through functions without state. Up to rounding they
 * lead from 0 to 1, except continuousLoop, which returns to 0.
 */
#include "engine/graphics/easing.hpp"

#include <cmath>
#include <initializer_list>
#include <numbers>

namespace engine::ease {

using std::numbers::pi;

double linear(double t) {
    return t;
}

double continuousLoop(double t) {
    // Rises to 1 at the middle and falls again: 0.25 and 0.75 both give 0.5.
    return 1 - std::abs(2 * t - 1);
}

double inSine(double t) {
    return 1 - std::cos(t * pi / 2);
}

double inQuad(double t) {
    return t * t;
}

double inCubic(double t) {
    return t * t * t;
}

double inQuart(double t) {
    return std::pow(t, 4);
}

double inQuint(double t) {
    return std::pow(t, 5);
}

double inExpo(double t) {
    // The power is still about 0.001 at t = 0, so the start is set to exactly 0.
    return t <= 0 ? 0 : std::exp2(10 * (t - 1));
}

double inCirc(double t) {
    return 1 - std::sqrt(1 - t * t);
}

double inBack(double t) {
    constexpr double overshoot = 1.70158; // a tenth of the way
    return t * t * ((overshoot + 1) * t - overshoot);
}

double inElastic(double t) {
    constexpr double period = 0.3;
    return inExpo(t) * std::cos((t - 1) * 2 * pi / period);
}

double inBounce(double t) {
    // Four arcs of a falling ball, each a quarter as high as the one before, seen backwards.
    struct Arc {
        double until, middle, height;
    };
    // At t = 0.5 fall is 1.375, in the second arc: 0.25 - 0.125² = 0.234375.
    const double fall = (1 - t) * 2.75;
    for (const Arc arc :
         {Arc{1, 0, 1}, Arc{2, 1.5, 0.25}, Arc{2.5, 2.25, 0.0625}, Arc{2.75, 2.625, 0.015625}})
        if (fall < arc.until)
            return arc.height - (fall - arc.middle) * (fall - arc.middle);
    // Reached at t = 0, where fall is 2.75 and no arc is left.
    return 0;
}

} // namespace engine::ease
