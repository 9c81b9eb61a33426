/*
 * Moves a clipped group of content under fingers, the wheel and code. Touches reach Scroller
 * through an unseen pane over the content and through the view itself. Once one counts as a drag,
 * grab stops other motion and claims the finger, drag moves the axes and keeps a running speed,
 * and release lets them coast to rest. Wheel turns and calls from code go through scrollTo, which
 * holds the target within the ends. All these ways meet in moveTo, which places the content and
 * reports the move.
 */
#include "engine/widgets/scroll_view.hpp"

#include <utility>

namespace engine {
namespace {

// Points that a finger must move along a scrolling direction before its touch counts as a drag.
constexpr double dragThreshold = 10;
/// The share of its speed that a flung view keeps from one frame to the next.
constexpr double friction = 0.95;
/// The share of the way back to an end that an overstretched view covers in a frame.
constexpr double spring = 0.2;
constexpr double pointsPerNotch = 90;
/// A finger that has rested this long before lifting flings nothing.
constexpr Millis flingWindow = 80ms;

/// The motion along one direction. Speeds are points a frame.
struct Axis {
    // How far the position lies outside the range from `end` to 0. With `end` at -700, a position
    // of -712 gives -12 and one of 5 gives 5. `end` must not be above 0, or std::clamp is
    // undefined.
    double overshoot() const { return position - std::clamp(position, end, 0.0); }

    void drag(double distance, bool bounces) {
        // The stretch is judged before the move, so the move that crosses an end counts in full
        // and those after it by a third.
        position += overshoot() != 0 ? distance / 3 : distance;
        if (!bounces)
            position -= overshoot();
    }

    /// False once it is at rest.
    bool coast(bool bounces) {
        position += speed;
        speed *= overshoot() != 0 ? 0.5 : friction;
        // Pulled 10 points too far and without speed, a bouncing view comes back 2 points in this
        // frame and 1.6 in the next. The last 0.3 go in one step, since a share of the remainder
        // alone would never quite reach the end.
        position -= overshoot() * (bounces && std::abs(overshoot()) > 0.3 ? spring : 1);
        if (std::abs(speed) < 0.1)
            speed = 0;
        return speed != 0 || overshoot() != 0;
    }

    bool scrolls = false;
    double position = 0;
    double speed = 0;
    double end = 0;
};

} // namespace

// Attached to the view's node, so that any handle to that node finds the same state.
class ScrollView::Scroller {
public:
    Scroller(const Group& view, ScrollOptions given) : options(std::move(given)), view(view) {
        x.scrolls = options.scrolling == Scrolling::horizontal || options.scrolling == Scrolling::both;
        y.scrolls = options.scrolling == Scrolling::vertical || options.scrolling == Scrolling::both;
        view.setClip(Bounds::around({}, options.size));
        content = view.addGroup(corner());

        // Lying over the content, this sees a drag begin even on an object that consumes every touch.
        const Shape glass = view.addRect({}, options.size).setVisible(false).setHitTestable(true);
        glass.onTouch([this](const TouchEvent& event) { return watch(event); });
        view.onTouch([this](const TouchEvent& event) { return follow(event), true; });
        view.onFocusLost([this] { release(); });
        onWheel(view, [this](const WheelEvent& event) { return wheel(event); });
    }

    Point position() const { return {x.position, y.position}; }

    // Sets both ends from the present content: 1000 points in a view of 300 give -700, and 200
    // points give 0, as nothing is left to scroll. Dragging and coasting use the last result, so a
    // new scroll size counts only from the next grab, scrollTo or endPosition.
    Point measure() {
        const Bounds held = content.localBounds();
        const Size reach = scrollSize.value_or(Size{held.xMax, held.yMax});
        x.end = std::min(options.size.width - reach.width, 0.0);
        y.end = std::min(options.size.height - reach.height, 0.0);
        return {x.end, y.end};
    }

    void scrollTo(Point target, Millis time, std::function<void()> onComplete) {
        halt();
        measure();
        const Point from = position();
        const Point to{std::clamp(target.x, x.end, 0.0), std::clamp(target.y, y.end, 0.0)};
        destination = to;
        // Without a duration the content is already in place when this returns. The animation is
        // still made, as it carries `onComplete`.
        if (time <= 0ms)
            moveTo(to);
        motion = animate(view.scope(), time)
                     .value(0, 1, [this, from, to](double share) { moveTo(from + (to - from) * share); })
                     .easing(ease::outQuad)
                     .onComplete(std::move(onComplete));
    }

    void grab(const TouchEvent& event) {
        if (isLocked || options.scrolling == Scrolling::byCodeOnly)
            return;
        halt();
        measure();
        finger = event.id;
        // Counting from this event, not from where the touch began, keeps the content from jumping
        // by the distance it took to recognise the drag.
        lastPoint = view.contentToLocal(event.position);
        lastMoveTime = event.time;
        view.takeFocus(event.id);
    }

    Group content;
    std::optional<Size> scrollSize;
    bool isLocked = false;

private:
    Point corner() const { return {-options.size.width / 2, -options.size.height / 2}; }

    /// True when it has taken the touch.
    bool watch(const TouchEvent& event) {
        const Point moved = event.moved();
        const bool isDrag = event.phase == TouchPhase::moved && view.contentBounds().contains(event.start) &&
                            ((x.scrolls && std::abs(moved.x) > dragThreshold) ||
                             (y.scrolls && std::abs(moved.y) > dragThreshold));
        // Touching a view that moves faster than 2 points a frame stops it at once, without
        // waiting for the threshold.
        const bool catchesFling = event.phase == TouchPhase::began && Point{x.speed, y.speed}.length() > 2;
        // While one finger is followed, a second cannot take the view from it.
        if (!finger && (isDrag || catchesFling))
            grab(event);
        return finger == event.id;
    }

    void follow(const TouchEvent& event) {
        if (watch(event))
            event.isOver() ? lift(event) : drag(event);
        if (options.onTouch)
            options.onTouch(event);
    }

    void drag(const TouchEvent& event) {
        const Point point = view.contentToLocal(event.position);
        const Point step = point - std::exchange(lastPoint, point);
        // A mouse reports several moves a frame.
        const Millis gap = event.time - std::exchange(lastMoveTime, event.time);
        for (const auto& [axis, distance] : {std::pair{&x, step.x}, {&y, step.y}}) {
            if (!axis->scrolls)
                continue;
            axis->drag(distance, options.bounces);
            // Speed is a running mean scaled to one frame. Moves with the same time have no gap to
            // divide by, so they add their share: from rest, 6 and then 4 points within one frame
            // give 3.6 + 2.4 = 6, the same as a single move of 10.
            axis->speed = gap > 0ms ? 0.4 * axis->speed + 0.6 * distance * (stepTime / gap)
                                    : axis->speed + 0.6 * distance;
        }
        moveTo(position());
    }

    void lift(const TouchEvent& event) {
        if (event.time - lastMoveTime > flingWindow)
            x.speed = y.speed = 0;
        release();
    }

    void release() {
        finger.reset();
        // Needed even at speed 0, since an overstretched view still has to spring back.
        motion = view.scope().everyFrameWhile([this] {
            // Both axes are advanced before the results are joined; calling coast inside the `||`
            // would hold the second still while the first moves.
            const bool movesAcross = x.coast(options.bounces);
            const bool movesDown = y.coast(options.bounces);
            moveTo(position());
            return movesAcross || movesDown;
        });
    }

    bool wheel(const WheelEvent& event) {
        if (isLocked || finger || options.scrolling == Scrolling::byCodeOnly)
            return true;
        // A view that scrolls only sideways also obeys an ordinary vertical wheel.
        const Point turn = y.scrolls ? Point{x.scrolls ? -event.turn.x : 0, event.turn.y}
                                     : Point{event.turn.y - event.turn.x, 0};
        // Counts from the pending target, which is read before scrollTo clears it: two quick
        // notches from 0 aim at -90 and then -180, however far the first has got. The target is
        // already held within the ends, so notches past an end do not pile up.
        scrollTo(destination.value_or(position()) + turn * pointsPerNotch, 150ms, {});
        return true;
    }

    void halt() {
        motion.cancel();
        destination.reset();
        x.speed = y.speed = 0;
    }

    void moveTo(Point target) {
        x.position = target.x;
        y.position = target.y;
        // Compares with the content's real place, because drag and coast have changed the axes
        // before they call this. `onScroll` thus runs only for true moves, and after the content
        // is in place.
        if (content.position() == corner() + target)
            return;
        content.setPosition(corner() + target);
        if (options.onScroll)
            options.onScroll();
    }

    ScrollOptions options;
    Group view;
    Axis x;
    Axis y;
    // The animation of scrollTo or the coasting of release; halt cancels whichever it is.
    Task motion;
    /// Of the last scroll by code, so that quick turns of the wheel add up.
    std::optional<Point> destination;
    // The touch that is being followed; none between drags.
    std::optional<int> finger;
    Point lastPoint;
    Millis lastMoveTime{};
};

ScrollView::ScrollView(const Group& parent, ScrollOptions options)
    : NodeOf(parent.addGroup(options.topLeft + Point{options.size.width / 2, options.size.height / 2})) {
    if (isLive())
        attach<Scroller>(asGroup(), std::move(options));
}

std::vector<ScrollView> ScrollView::shownWithin(const Group& root) {
    std::vector<ScrollView> found;
    const auto walk = [&found](const auto& self, const Node& node) -> void {
        if (!node.isVisible() || node.alpha() <= 0)
            return;
        // Does not descend into a view that it has found, which leaves out those nested in its
        // content.
        if (node.attached<Scroller>())
            return found.push_back(ScrollView(node));
        if (const Group group = node.asGroup())
            for (const Node& child : group.children())
                self(self, child);
    };
    for (const Node& child : root.children())
        walk(walk, child);
    return found;
}

Group ScrollView::content() const {
    const auto* scroller = attached<Scroller>();
    return scroller ? scroller->content : Group();
}

void ScrollView::setScrollSize(Size size) const {
    if (auto* scroller = attached<Scroller>())
        scroller->scrollSize = size;
}

Point ScrollView::getContentPosition() const {
    const auto* scroller = attached<Scroller>();
    return scroller ? scroller->position() : Point{};
}

Point ScrollView::endPosition() const {
    auto* scroller = attached<Scroller>();
    return scroller ? scroller->measure() : Point{};
}

void ScrollView::scrollToPosition(Point position, Millis time, std::function<void()> onComplete) const {
    if (auto* scroller = attached<Scroller>())
        scroller->scrollTo(position, time, std::move(onComplete));
}

void ScrollView::takeOver(const TouchEvent& event) const {
    // A touch that is over would send no further event to release the finger, and the view would
    // ignore all others.
    if (auto* scroller = attached<Scroller>(); scroller && !event.isOver())
        scroller->grab(event);
}

// Sets only the flag that grab and wheel read: a drag or fling under way goes on, and code can
// still scroll.
void ScrollView::setLocked(bool isLocked) const {
    if (auto* scroller = attached<Scroller>())
        scroller->isLocked = isLocked;
}

} // namespace engine
