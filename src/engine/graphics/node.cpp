/*
 * Implements the handle through which objects of the scene are read and changed. A handle holds a
 * graph, an index and a generation, and calls look the record up anew, so for an object that is
 * gone, setters do nothing and getters give defaults. Plain properties sit in the record and rarer
 * ones in its style, while listeners, attachments, tweens and the scope sit in its behaviour.
 * Calls that merely look at style or behaviour check that it exists first.
 */
#include "engine/graphics/display.hpp"
#include "engine/graphics/scene_graph.hpp"
#include "engine/input/events.hpp"

#include <stdexcept>
#include <utility>

namespace engine {
namespace {

template <class Change>
Node edit(const Node& node, Change change) {
    if (NodeRecord* record = node.record())
        change(*record);
    return node;
}

// Unless told otherwise, a missing object reads as the type's zero value: alpha 0 and not visible,
// but scale 1.
template <class Value>
Value read(const Node& node, Value NodeRecord::*field, Value otherwise = {}) {
    const NodeRecord* record = node.record();
    return record ? record->*field : otherwise;
}

/// The scope of objects that are gone. It accepts no work, so sharing it shares nothing.
Scope& closedScope() {
    // Built on first use. The scheduler is declared before the scope that needs it, and the body
    // closes the scope once both exist.
    static struct Closed {
        Closed() { scope.close(); }
        Scheduler scheduler;
        Scope scope{scheduler};
    } closed;
    return closed.scope;
}

} // namespace

NodeRecord* Node::record() const {
    return graph ? graph->find(index, generation) : nullptr;
}

void Node::remove() const {
    if (isLive())
        graph->remove(index);
}

// Removes the object when the owner ends. `onEnded` runs only if the object was still there, which
// has to be asked before the removal. `keep` holds one value a type, so a second call replaces the
// first tie.
void Node::endWith(Scope& owner, std::function<void()> onEnded) const {
    const auto tie = std::make_shared<TaskState>();
    tie->onCancel = [node = *this, onEnded = std::move(onEnded)] {
        const bool wasLive = node.isLive();
        node.remove();
        if (wasLive && onEnded)
            onEnded();
    };
    // The object keeps the tie, so nothing is left to call once it has been freed.
    keep(typeid(TaskState), tie);
    // An owner that has already ended takes no tie, so the object goes at once.
    if (!owner.adopt(tie).isActive())
        tie->onCancel();
}

Group Node::parent() const {
    return isLive() ? Group(graph->handle(record()->parent)) : Group();
}

Group Node::asGroup() const {
    return read(*this, &NodeRecord::isGroup) ? Group(*this) : Group();
}

// Inserting into the group it is already in moves it to the top. Without a parent, the empty group
// ignores the call.
void Node::toFront() const {
    parent().insert(*this);
}

void Node::toBack() const {
    parent().insert(1, *this);
}

Point Node::position() const {
    return read(*this, &NodeRecord::position);
}

double Node::xScale() const {
    return read(*this, &NodeRecord::xScale, 1.0);
}

double Node::yScale() const {
    return read(*this, &NodeRecord::yScale, 1.0);
}

double Node::rotation() const {
    return read(*this, &NodeRecord::rotation);
}

double Node::alpha() const {
    return read(*this, &NodeRecord::alpha);
}

bool Node::isVisible() const {
    return read(*this, &NodeRecord::isVisible);
}

double Node::depth() const {
    return read(*this, &NodeRecord::depth);
}

Colour Node::fill() const {
    return read(*this, &NodeRecord::fill);
}

std::optional<Gradient> Node::gradient() const {
    const NodeRecord* node = record();
    return node && node->style ? node->style->gradient : std::nullopt;
}

std::optional<Effect> Node::effect() const {
    const NodeRecord* node = record();
    return node && node->style ? node->style->effect : std::nullopt;
}

Bounds Node::localBounds() const {
    return isLive() ? record()->bounds().value_or(Bounds{}) : Bounds{};
}

Bounds Node::contentBounds() const {
    return isLive() ? graph->toRoot(*record())(localBounds()) : Bounds{};
}

Point Node::localToContent(Point local) const {
    return isLive() ? graph->toRoot(*record())(local) : local;
}

// A scale of 0 has no inverse; the point then comes back unchanged.
Point Node::contentToLocal(Point onScreen) const {
    return isLive() ? graph->toRoot(*record()).inverse().value_or(Affine{})(onScreen) : onScreen;
}

Node Node::setPosition(Point position) const {
    return edit(*this, [&](NodeRecord& node) { node.position = position; });
}

Node Node::setScale(double x, double y) const {
    return edit(*this, [&](NodeRecord& node) {
        node.xScale = x;
        node.yScale = y;
    });
}

Node Node::setRotation(double degrees) const {
    return edit(*this, [&](NodeRecord& node) { node.rotation = degrees; });
}

Node Node::setAlpha(double alpha) const {
    // A value that is not a number fails the comparison and becomes 0, as does -0.2; 1.5 becomes
    // 1.
    return edit(*this, [&](NodeRecord& node) { node.alpha = alpha > 0 ? std::min(alpha, 1.0) : 0; });
}

Node Node::setVisible(bool isVisible) const {
    return edit(*this, [&](NodeRecord& node) { node.isVisible = isVisible; });
}

// An equal depth returns early and so keeps its place among its siblings. A depth that is not a
// number is refused, since it has no place in an order.
Node Node::setDepth(double depth) const {
    return edit(*this, [&](NodeRecord& node) {
        if (node.depth == depth || std::isnan(depth))
            return;
        node.depth = depth;
        // Moving it into its own group makes it a new arrival, which is what gets it sorted.
        if (node.parent != noNode && SceneGraph::childrenOf(graph->at(node.parent)).isDepthSorted())
            graph->move(index, node.parent);
    });
}

Node Node::setAnchor(double x, double y) const {
    return edit(*this, [&](NodeRecord& node) {
        node.anchorX = static_cast<float>(x);
        node.anchorY = static_cast<float>(y);
    });
}

Node Node::setSize(Size size) const {
    return edit(*this, [&](NodeRecord& node) { node.setSize(size); });
}

// Drops an earlier gradient, which would otherwise still be reported by `gradient`.
Node Node::setFill(Colour colour) const {
    return edit(*this, [&](NodeRecord& node) {
        node.fill = colour;
        if (node.style)
            node.style->gradient.reset();
    });
}

Node Node::setFill(const Gradient& gradient) const {
    return edit(*this, [&](NodeRecord& node) {
        // Gives `fill` a plain colour to report beside the gradient.
        node.fill = gradient.from;
        node.editStyle().gradient = gradient;
    });
}

Node Node::setBlend(Blend blend) const {
    return edit(*this, [&](NodeRecord& node) { node.blend = blend; });
}

// An effect without a kind clears the present one.
Node Node::setEffect(const Effect& effect) const {
    return effect.kind ? edit(*this, [&](NodeRecord& node) { node.editStyle().effect = effect; })
                       : clearEffect();
}

// Without an effect, or with a name that the effect lacks, nothing changes.
Node Node::setEffectParameter(std::string_view name, double value) const {
    return edit(*this, [&](NodeRecord& node) {
        if (node.style && node.style->effect)
            if (float* parameter = node.style->effect->parameter(name))
                *parameter = static_cast<float>(value);
    });
}

Node Node::clearEffect() const {
    return edit(*this, [](NodeRecord& node) {
        if (node.style)
            node.style->effect.reset();
    });
}

// A mask without a picture takes the present one away; one without a size gets the picture's.
Node Node::setMask(Mask mask) const {
    return edit(*this, [&](NodeRecord& node) {
        if (!mask.picture)
            return node.editStyle().mask.reset();
        mask.size = mask.size.value_or(mask.picture->size());
        node.editStyle().mask = std::move(mask);
    });
}

Node Node::setHitTestable(bool isHitTestable) const {
    return edit(*this, [&](NodeRecord& node) { node.isHitTestable = isHitTestable; });
}

Node Node::setHitMask(std::shared_ptr<const HitMask> mask) const {
    return edit(*this, [&](NodeRecord& node) { graph->behaviourOf(node).hitMask = std::move(mask); });
}

// Uses the object's own scope; the overload below lets the listener belong to another owner.
Task Node::onTouch(TouchListener listener) const {
    return onTouch(scope(), std::move(listener));
}

Task Node::onTouch(Scope& owner, TouchListener listener) const {
    return isLive() ? graph->behaviourOf(*record()).touched.connect(owner, std::move(listener)) : Task();
}

Task Node::onTap(TapListener listener) const {
    return onTap(scope(), std::move(listener));
}

Task Node::onTap(Scope& owner, TapListener listener) const {
    return isLive() ? graph->behaviourOf(*record()).tapped.connect(owner, std::move(listener)) : Task();
}

// Both listeners answer true whatever the phase and even if the callback is empty. Their tasks are
// not handed out, so the caller cannot end them one by one.
Node Node::onTouchEnded(std::function<void()> callback) const {
    onTouch([callback = std::move(callback)](const TouchEvent& event) {
        if (event.phase == TouchPhase::ended && callback)
            callback();
        return true;
    });
    onTap([](const TapEvent&) { return true; });
    return *this;
}

// The event is a copy, so setting its target leaves the caller's untouched. An object without
// behaviour answers false.
bool Node::dispatchTouch(TouchEvent event) const {
    const NodeRecord* node = record();
    event.target = *this;
    return node && node->behaviour && node->behaviour->touched.emit(event);
}

// The new holder is entered before the old one is told, so a listener that asks `hasFocus` sees
// the change. A finger without a holder yields an empty handle, and taking focus again tells
// nobody.
void Node::takeFocus(int finger) const {
    if (!isLive())
        return;
    const Node previous = std::exchange(graph->focus[finger], *this);
    if (const NodeRecord* loser = previous.record(); loser && previous != *this && loser->behaviour)
        loser->behaviour->focusLost.emit();
}

// `at` throws for a finger that has no entry, hence the check before it.
bool Node::hasFocus(int finger) const {
    return isLive() && graph->focus.contains(finger) && graph->focus.at(finger) == *this;
}

// Asks for the graph only, so a removed object's entries can go too. It lets go of all fingers,
// and `focusLost` is not emitted.
void Node::releaseFocus() const {
    if (graph)
        std::erase_if(graph->focus, [this](const auto& held) { return held.second == *this; });
}

Task Node::onFocusLost(std::function<void()> callback) const {
    return isLive() ? graph->behaviourOf(*record()).focusLost.connect(scope(), std::move(callback)) : Task();
}

Scope& Node::scope() const {
    return isLive() ? graph->behaviourOf(*record()).scope : closedScope();
}

// Works for a removed object as well, since only the graph is needed; `keep` depends on this.
Display& Node::display() const {
    if (!graph)
        throw std::logic_error("an empty handle has no display");
    return graph->display;
}

Tween Node::to(Millis time) const {
    return {scope(), *this, time, Tween::Way::to};
}

Tween Node::from(Millis time) const {
    return {scope(), *this, time, Tween::Way::from};
}

void Node::cancelTweens() const {
    // The list is taken out of the behaviour first, so nothing that a cancel sets off can change
    // it during the walk.
    if (const NodeRecord* node = record(); node && node->behaviour)
        for (const Task& tween : std::exchange(node->behaviour->tweens, {}))
            tween.cancel();
}

// Holds one value for each type. A value that is replaced, or that comes for an object already
// gone, is handed to the scheduler to retire. A handle without a graph throws, through `display`.
void Node::keep(std::type_index type, std::shared_ptr<void> data) const {
    if (!isLive())
        return display().scheduler().retire(std::move(data));
    auto& attachments = graph->behaviourOf(*record()).attachments;
    for (auto& [keptType, keptData] : attachments)
        if (keptType == type)
            return display().scheduler().retire(std::exchange(keptData, std::move(data)));
    attachments.emplace_back(type, std::move(data));
}

// The caller must cast to the type it was kept under. The object keeps ownership, so the pointer
// may dangle once the value is replaced.
void* Node::kept(std::type_index type) const {
    if (const NodeRecord* node = record(); node && node->behaviour)
        for (const auto& [keptType, keptData] : node->behaviour->attachments)
            if (keptType == type)
                return keptData.get();
    return nullptr;
}

} // namespace engine
