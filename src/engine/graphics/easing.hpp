#pragma once

namespace engine {

/// Maps the share of the time that has passed to the share of the way that has been covered.
using Easing = double (*)(double);

namespace ease {

double linear(double t);
/// There and back again: 0 at both ends, 1 halfway.
double continuousLoop(double t);

double inSine(double t);
double inQuad(double t);
double inCubic(double t);
double inQuart(double t);
double inQuint(double t);
double inExpo(double t);
double inCirc(double t);
double inBack(double t);
double inElastic(double t);
double inBounce(double t);

template <Easing in>
double reversed(double t) {
    return 1 - in(1 - t);
}

template <Easing in>
double mirrored(double t) {
    return t < 0.5 ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

constexpr Easing outSine = reversed<inSine>, inOutSine = mirrored<inSine>;
constexpr Easing outQuad = reversed<inQuad>, inOutQuad = mirrored<inQuad>;
constexpr Easing outCubic = reversed<inCubic>, inOutCubic = mirrored<inCubic>;
constexpr Easing outQuart = reversed<inQuart>, inOutQuart = mirrored<inQuart>;
constexpr Easing outQuint = reversed<inQuint>, inOutQuint = mirrored<inQuint>;
constexpr Easing outExpo = reversed<inExpo>, inOutExpo = mirrored<inExpo>;
constexpr Easing outCirc = reversed<inCirc>, inOutCirc = mirrored<inCirc>;
constexpr Easing outBack = reversed<inBack>, inOutBack = mirrored<inBack>;
constexpr Easing outElastic = reversed<inElastic>, inOutElastic = mirrored<inElastic>;
constexpr Easing outBounce = reversed<inBounce>, inOutBounce = mirrored<inBounce>;

} // namespace ease

} // namespace engine
