#pragma once

#include "engine/graphics/effect.hpp"
#include "engine/graphics/texture.hpp"
#include "engine/graphics/tween.hpp"

#include <memory>
#include <type_traits>
#include <typeindex>

namespace engine {

class Display;
class Group;
class SceneGraph;
struct NodeRecord;
struct TapEvent;
struct TouchEvent;

enum class Blend : std::uint8_t { normal, add, screen, multiply };

/// A grey picture that shows an object where it is white and hides it where it is black, and everywhere
/// beyond it. Centre and size are in the object's own coordinates.
struct Mask {
    Picture picture;
    Point centre;
    /// The picture's natural size when not given.
    std::optional<Size> size;
};

/// Listeners answer whether they consumed the event.
using TouchListener = std::function<bool(const TouchEvent&)>;
using TapListener = std::function<bool(const TapEvent&)>;

/// A handle on a display object: cheap to copy, and safe to keep. Once the object is removed, and on an
/// empty handle, setters do nothing and getters give defaults.
class Node {
public:
    Node() = default;
    Node(SceneGraph& graph, std::uint32_t index, std::uint32_t generation)
        : graph(&graph), index(index), generation(generation) {}

    bool operator==(const Node&) const = default;
    bool isLive() const { return record() != nullptr; }
    explicit operator bool() const { return isLive(); }

    /// Takes effect at once, for the object and all that is in it: their scopes end and handles go dead.
    void remove() const;
    /// Removes the object when `owner` ends, if it is still there, and then calls back: for a dialog that
    /// lies above the screen which asked for it.
    void endWith(Scope& owner, std::function<void()> onEnded = {}) const;
    Group parent() const;
    /// An empty handle unless the object is a group.
    Group asGroup() const;
    void toFront() const;
    void toBack() const;

    Point position() const;
    double x() const { return position().x; }
    double y() const { return position().y; }
    double xScale() const;
    double yScale() const;
    /// Degrees, clockwise.
    double rotation() const;
    double alpha() const;
    bool isVisible() const;
    /// The key by which a depth-sorted group orders it.
    double depth() const;
    Colour fill() const;
    std::optional<Gradient> gradient() const;
    std::optional<Effect> effect() const;

    /// In its own coordinates, so before scaling; for a group, around what it holds.
    Bounds localBounds() const;
    Size size() const { return localBounds().size(); }
    double width() const { return size().width; }
    double height() const { return size().height; }
    /// The upright box around the object on the screen.
    Bounds contentBounds() const;
    Point localToContent(Point local = {}) const;
    Point contentToLocal(Point onScreen) const;

    Node setPosition(Point position) const;
    Node setX(double x) const { return setPosition({x, y()}); }
    Node setY(double y) const { return setPosition({x(), y}); }
    Node translate(Point offset) const { return setPosition(position() + offset); }
    /// Negative scales mirror.
    Node setScale(double x, double y) const;
    Node setScale(double both) const { return setScale(both, both); }
    Node setXScale(double x) const { return setScale(x, yScale()); }
    Node setYScale(double y) const { return setScale(xScale(), y); }
    Node setRotation(double degrees) const;
    Node setAlpha(double alpha) const;
    Node setVisible(bool isVisible) const;
    Node setDepth(double depth) const;
    /// The point of the object that lies at its position: (0, 0) top left, (0.5, 0.5) the centre, which is
    /// the default. A group always has its origin there.
    Node setAnchor(double x, double y) const;
    /// For images, rectangles and circles.
    Node setSize(Size size) const;

    /// The colour of a shape, a line or a text, or the tint of a picture. Groups have none.
    Node setFill(Colour colour) const;
    Node setFill(const Gradient& gradient) const;
    Node setBlend(Blend blend) const;
    /// Not for groups: take a snapshot of one and filter that.
    Node setEffect(const Effect& effect) const;
    Node setEffectParameter(std::string_view name, double value) const;
    Node clearEffect() const;
    /// Masks what is drawn, and limits touches to the mask's rectangle. Of nested masks the innermost
    /// holds. A mask without a picture takes the mask off.
    Node setMask(Mask mask) const;

    /// Takes touches even while invisible or transparent.
    Node setHitTestable(bool isHitTestable) const;
    Node setHitMask(std::shared_ptr<const HitMask> mask) const;

    /// Listeners last as long as the object; given a scope, no longer than that either.
    Task onTouch(TouchListener listener) const;
    Task onTouch(Scope& owner, TouchListener listener) const;
    Task onTap(TapListener listener) const;
    Task onTap(Scope& owner, TapListener listener) const;
    /// Consumes all touches and taps, and calls back when a touch ends on the object.
    Node onTouchEnded(std::function<void()> callback) const;
    /// Lets no touch or tap through to what lies beneath.
    Node swallowTouches() const { return onTouchEnded({}); }
    /// Gives the object's own touch listeners an event, as if a finger had caused it.
    bool dispatchTouch(TouchEvent event) const;

    /// The rest of that finger's touch starts at this object, wherever the finger goes.
    void takeFocus(int finger) const;
    void releaseFocus() const;
    bool hasFocus(int finger) const;
    /// Called when another object takes over a finger, as a scroll view does from a button.
    Task onFocusLost(std::function<void()> callback) const;

    /// Owns work that is to end with the object.
    Scope& scope() const;
    /// Not for a handle that never had an object.
    Display& display() const;

    Tween to(Millis time) const;
    /// For a tween that must also end with `owner`, or be cancelled through it by tag.
    Tween to(Scope& owner, Millis time) const { return {owner, *this, time, Tween::Way::to}; }
    /// Jumps to the given values and returns to the present ones.
    Tween from(Millis time) const;
    void cancelTweens() const;

    /// Makes a `Data` that lives until the end of the frame in which the object is removed: the state of a
    /// control, or what a handler needs to know about its target. One of each type.
    /// A plain struct is made from its fields in order, as with braces.
    template <class Data, class... Args>
    Data& attach(Args&&... args) const {
        std::shared_ptr<Data> data;
        if constexpr (std::is_constructible_v<Data, Args&&...>)
            data = std::make_shared<Data>(std::forward<Args>(args)...);
        else
            data = std::make_shared<Data>(Data{std::forward<Args>(args)...});
        keep(typeid(Data), data);
        return *data;
    }

    /// Null when there is none or the object has been removed.
    template <class Data>
    Data* attached() const {
        return static_cast<Data*>(kept(typeid(Data)));
    }

    /// For the engine's own use; null once removed.
    NodeRecord* record() const;

protected:
    friend class Group;

    void keep(std::type_index type, std::shared_ptr<void> data) const;
    void* kept(std::type_index type) const;

    SceneGraph* graph = nullptr;
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
};

/// Gives a kind of handle setters that return that kind, so that a chain of them keeps its type.
template <class Self>
class NodeOf : public Node {
public:
    NodeOf() = default;
    explicit NodeOf(const Node& node) : Node(node) {}

    Self setPosition(Point position) const { return Self(Node::setPosition(position)); }
    Self setX(double x) const { return Self(Node::setX(x)); }
    Self setY(double y) const { return Self(Node::setY(y)); }
    Self translate(Point offset) const { return Self(Node::translate(offset)); }
    Self setScale(double x, double y) const { return Self(Node::setScale(x, y)); }
    Self setScale(double both) const { return Self(Node::setScale(both)); }
    Self setXScale(double x) const { return Self(Node::setXScale(x)); }
    Self setYScale(double y) const { return Self(Node::setYScale(y)); }
    Self setRotation(double degrees) const { return Self(Node::setRotation(degrees)); }
    Self setAlpha(double alpha) const { return Self(Node::setAlpha(alpha)); }
    Self setVisible(bool isVisible) const { return Self(Node::setVisible(isVisible)); }
    Self setDepth(double depth) const { return Self(Node::setDepth(depth)); }
    Self setAnchor(double x, double y) const { return Self(Node::setAnchor(x, y)); }
    Self setSize(Size size) const { return Self(Node::setSize(size)); }
    Self setFill(Colour colour) const { return Self(Node::setFill(colour)); }
    Self setFill(const Gradient& gradient) const { return Self(Node::setFill(gradient)); }
    Self setBlend(Blend blend) const { return Self(Node::setBlend(blend)); }
    Self setEffect(const Effect& effect) const { return Self(Node::setEffect(effect)); }
    Self setMask(Mask mask) const { return Self(Node::setMask(std::move(mask))); }
    Self setHitTestable(bool isHitTestable) const { return Self(Node::setHitTestable(isHitTestable)); }
    Self swallowTouches() const { return Self(Node::swallowTouches()); }
    Self onTouchEnded(std::function<void()> callback) const {
        return Self(Node::onTouchEnded(std::move(callback)));
    }
};

} // namespace engine
