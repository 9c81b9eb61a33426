/*
 * Moves numbers, mostly properties of a node, from one value to another over time. A Tween is a
 * light handle: its chained calls edit a State that the per-frame closure owns, and do nothing
 * once that state is gone. On each frame `advance` waits out the delay, captures the start values
 * once, writes the eased value of each track, and at the end of a play either begins the next or
 * finishes.
 */
#include "engine/graphics/display.hpp"
#include "engine/graphics/scene_graph.hpp"

namespace engine {

struct Tween::State {
    struct Track {
        Getter get;
        Setter set;
        // For a relative track this is an offset until `start` adds the start value to it.
        double target;
        bool isRelative;
        /// Known from the outset for a "from" tween, else once the delay is over.
        std::optional<double> start;
    };

    /// False once it has ended.
    bool advance(Millis now) {
        // Without `hasNode`, a tween that never had an object would look like one whose object was
        // removed. Ending here skips `finish`, and so the callbacks.
        if (hasNode && !node)
            return false;
        const Millis elapsed = now - begunAt - delay + timeSlack;
        // `start` is reached only when the delay is over, and only once. The answer is true while
        // waiting, and false if the tween was cancelled.
        if (elapsed < 0ms || (!hasStarted && !start()))
            return task.isActive();

        const bool isOver = elapsed >= time;
        // After 50 of 200 ms a linear curve gives 0.25, so a track from 10 to 30 is set to 15. A
        // tween of no length is over at once, which also avoids dividing by zero.
        const double share = curve(isOver ? 1 : elapsed / time);
        for (const Track& track : tracks)
            track.set(node, std::lerp(*track.start, track.target, share));
        if (!isOver)
            return true;

        if (playsLeft != 1) {
            // 3 counts down to 2 and then 1, the last play. 0 stays 0, which repeats without end.
            playsLeft = std::max(playsLeft - 1, 0);
            // Moving the beginning by one play, not to the present, carries the overshoot along: a
            // 200 ms play noticed at 207 ms leaves the next one 7 ms in. The delay is not waited
            // for again. The minimum step lets even a tween of no length move forward.
            begunAt += std::max(time, stepTime);
            return true;
        }
        finish();
        return false;
    }

    /// False when the start callback cancelled the tween.
    bool start() {
        hasStarted = true;
        for (Track& track : tracks) {
            // A "from" track already has its start value from `add`.
            if (!track.start)
                track.start = track.get(node);
            if (track.isRelative)
                track.target += *track.start;
        }
        // Called after the start values are read, so changes that the callback makes to the object
        // do not alter them.
        if (started)
            started();
        return task.isActive();
    }

    void finish() const {
        // Cancelled first, so that the tween is already inactive when the callback runs.
        task.cancel();
        if (removesNode)
            node.remove();
        if (completed)
            completed();
    }

    // The constructor fills the members from here to `time` by position, so their order matters.
    Node node;
    bool hasNode;
    Way way;
    Millis begunAt;
    Millis time;
    Millis delay{};
    Easing curve = ease::linear;
    int playsLeft = 1;
    bool hasStarted = false;
    bool removesNode = false;
    std::vector<Track> tracks;
    std::function<void()> started, completed;
    Task task;
};

Tween::Tween(Scope& scope, const Node& node, Millis time, Way way) {
    const auto shared = std::make_shared<State>(State{node, true, way, scope.now(), time});
    const Scheduler& scheduler = scope.scheduler();
    task = scope.everyFrameWhile([shared, &scheduler] { return shared->advance(scheduler.now()); },
                                 Phase::tweens);
    // The state needs its own task to see a cancellation and to end itself, and the task exists
    // only now.
    shared->task = task;
    state = shared;

    if (NodeRecord* record = node.record()) {
        auto& tweens = node.display().sceneGraph().behaviourOf(*record).tweens;
        // Ended tweens are dropped whenever a new one is added, which keeps the object's list
        // short.
        std::erase_if(tweens, [](const Task& tween) { return !tween.isActive(); });
        tweens.push_back(task);
    }
}

template <class Change>
Tween Tween::with(Change change) const {
    if (const auto shared = state.lock())
        change(*shared);
    return *this;
}

Tween animate(Scope& scope, Millis time) {
    // There is no object, so `hasNode` must be cleared before the first frame, or `advance` would
    // end the tween there.
    return Tween(scope, {}, time, Tween::Way::to).with([](Tween::State& tween) { tween.hasNode = false; });
}

Tween Tween::add(Getter get, Setter set, double target, bool isRelative) const {
    return with([&](State& tween) {
        State::Track track{std::move(get), std::move(set), target, isRelative};
        // A "from" tween jumps to its start value at once, even before a delay, and travels back
        // to the present one. With x at 100, a target of 0 runs from 0 to 100, and a relative -50
        // runs from 50 to 100.
        if (tween.way == Way::from) {
            const double present = track.get(tween.node);
            track.start = isRelative ? present + target : target;
            track.target = present;
            track.isRelative = false;
            track.set(tween.node, *track.start);
        }
        tween.tracks.push_back(std::move(track));
    });
}

Tween Tween::x(double value) const {
    return add(&Node::x, &Node::setX, value);
}

Tween Tween::y(double value) const {
    return add(&Node::y, &Node::setY, value);
}

Tween Tween::moveBy(Point offset) const {
    return add(&Node::x, &Node::setX, offset.x, true).add(&Node::y, &Node::setY, offset.y, true);
}

Tween Tween::xScale(double value) const {
    return add(&Node::xScale, &Node::setXScale, value);
}

Tween Tween::yScale(double value) const {
    return add(&Node::yScale, &Node::setYScale, value);
}

Tween Tween::rotation(double degrees) const {
    return add(&Node::rotation, &Node::setRotation, degrees);
}

Tween Tween::rotateBy(double degrees) const {
    return add(&Node::rotation, &Node::setRotation, degrees, true);
}

Tween Tween::alpha(double value) const {
    return add(&Node::alpha, &Node::setAlpha, value);
}

Tween Tween::width(double value) const {
    return add(
        &Node::width,
        [](const Node& node, double width) {
            // The height is read afresh at each step, so a height tween can run at the same time.
            node.setSize({width, node.height()});
        },
        value);
}

Tween Tween::height(double value) const {
    return add(
        &Node::height,
        [](const Node& node, double height) {
            node.setSize({node.width(), height});
        },
        value);
}

Tween Tween::fill(Colour colour) const {
    // One track for each channel. Each setter rereads the fill and changes only its own channel,
    // so the four do not overwrite one another.
    for (float Colour::*channel : {&Colour::r, &Colour::g, &Colour::b, &Colour::a})
        add([channel](const Node& node) { return node.fill().*channel; },
            [channel](const Node& node, double value) {
                Colour changed = node.fill();
                changed.*channel = static_cast<float>(value);
                node.setFill(changed);
            },
            colour.*channel);
    return *this;
}

Tween Tween::effect(std::string_view parameter, double value) const {
    // Copied, because the getter and setter run on later frames, when the caller's text may be
    // gone.
    const std::string name(parameter);
    return add(
        [name](const Node& node) {
            auto present = node.effect();
            const float* held = present ? present->parameter(name) : nullptr;
            // An object without an effect, or an effect without this parameter, starts from 0.
            return held ? *held : 0.f;
        },
        [name](const Node& node, double reached) { node.setEffectParameter(name, reached); }, value);
}

Tween Tween::value(double from, double to, std::function<void(double)> apply) const {
    return add([from](const Node&) { return from; },
               [apply = std::move(apply)](const Node&, double reached) { apply(reached); }, to);
}

Tween Tween::delay(Millis time) const {
    return with([&](State& tween) { tween.delay = time; });
}

Tween Tween::easing(Easing curve) const {
    return with([&](State& tween) { tween.curve = curve; });
}

Tween Tween::repeat(int count) const {
    return with([&](State& tween) { tween.playsLeft = count; });
}

Tween Tween::tag(std::string_view name) const {
    // The tag belongs to the task and not to the state, so it bypasses `with`.
    task.setTag(name);
    return *this;
}

Tween Tween::onStart(std::function<void()> callback) const {
    return with([&](State& tween) { tween.started = std::move(callback); });
}

Tween Tween::onComplete(std::function<void()> callback) const {
    return with([&](State& tween) { tween.completed = std::move(callback); });
}

Tween Tween::removeAtEnd() const {
    return with([](State& tween) { tween.removesNode = true; });
}

} // namespace engine
