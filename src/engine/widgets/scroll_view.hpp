#pragma once

#include "engine/graphics/group.hpp"
#include "engine/input/events.hpp"

namespace engine {

enum class Scrolling : std::uint8_t { vertical, horizontal, both, byCodeOnly };

struct ScrollOptions {
    Point topLeft;
    Size size;
    Scrolling scrolling = Scrolling::vertical;
    /// Whether it can be pulled past its ends, to spring back.
    bool bounces = true;
    /// Called whenever the content has moved, for whatever reason.
    std::function<void()> onScroll;
    /// Told of each touch on the view that none of its content consumed.
    std::function<void(const TouchEvent&)> onTouch;
};

/// A window on content that is dragged, flung or moved by the wheel. Its position is its centre.
///
/// It takes a touch over once the finger has moved along the way it scrolls, unless an object in it has
/// the touch's focus and consumes the moves.
class ScrollView : public NodeOf<ScrollView> {
public:
    using NodeOf::NodeOf;
    ScrollView(const Group& parent, ScrollOptions options);

    /// The views in `root` that are shown, whether `root` itself is or not, bottom to top, leaving out those
    /// that lie within another's content.
    static std::vector<ScrollView> shownWithin(const Group& root);

    /// Its origin is the top left of the view when nothing is scrolled.
    Group content() const;
    /// Without one, the view scrolls as far as its content reaches.
    void setScrollSize(Size size) const;

    /// How far the content is moved: 0 at the start, negative further on.
    Point getContentPosition() const;
    /// The most negative position.
    Point endPosition() const;
    /// Goes no further than the ends.
    void scrollToPosition(Point position, Millis time = {}, std::function<void()> onComplete = {}) const;

    /// Hands a touch that a child was following to the view.
    void takeOver(const TouchEvent& event) const;
    /// A locked view ignores fingers and the wheel.
    void setLocked(bool isLocked) const;

private:
    class Scroller;
};

} // namespace engine
