#pragma once

#include "engine/core/colour.hpp"
#include "engine/core/geometry.hpp"
#include "engine/core/scope.hpp"
#include "engine/graphics/easing.hpp"

namespace engine {

class Node;

/// A transition, described by chained calls right after it is started:
///
///     panel.to(200ms).alpha(0).easing(ease::inQuad).removeAtEnd();
///
/// Each property moves from the value it has when the delay is over. The tween ends, without its
/// callbacks, when its object is removed or its scope ends.
class Tween {
public:
    enum class Way : std::uint8_t { to, from };

    Tween() = default;
    Tween(Scope& scope, const Node& node, Millis time, Way way);

    Tween x(double value) const;
    Tween y(double value) const;
    Tween position(Point value) const { return x(value.x).y(value.y); }
    Tween moveBy(Point offset) const;
    Tween xScale(double value) const;
    Tween yScale(double value) const;
    Tween scale(double value) const { return xScale(value).yScale(value); }
    Tween rotation(double degrees) const;
    Tween rotateBy(double degrees) const;
    Tween alpha(double value) const;
    Tween width(double value) const;
    Tween height(double value) const;
    Tween fill(Colour colour) const;
    /// A parameter of the effect that the object has at each moment.
    Tween effect(std::string_view parameter, double value) const;
    /// Anything else: `apply` is given each value on the way.
    Tween value(double from, double to, std::function<void(double)> apply) const;

    Tween delay(Millis time) const;
    Tween easing(Easing curve) const;
    /// Plays `count` times from the same start values, or without end when `count` is 0.
    Tween repeat(int count = 0) const;
    /// For `Scope::cancel`.
    Tween tag(std::string_view name) const;
    Tween onStart(std::function<void()> callback) const;
    Tween onComplete(std::function<void()> callback) const;
    /// Removes the object just before `onComplete` is called.
    Tween removeAtEnd() const;

    operator Task() const { return task; }
    void cancel() const { task.cancel(); }
    bool isActive() const { return task.isActive(); }

private:
    friend Tween animate(Scope& scope, Millis time);

    struct State;
    using Getter = std::function<double(const Node&)>;
    using Setter = std::function<void(const Node&, double)>;

    Tween add(Getter get, Setter set, double target, bool isRelative = false) const;
    template <class Change>
    Tween with(Change change) const;

    std::weak_ptr<State> state;
    Task task;
};

/// A tween without an object, for `Tween::value`.
Tween animate(Scope& scope, Millis time);

} // namespace engine
