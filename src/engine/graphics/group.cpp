/*
 * Carries out the group operations of a handle on the scene graph. Each call looks up the children
 * afresh through `childrenOf`, so a handle that is empty, removed or not a group changes nothing
 * and reports no children.
 */
#include "engine/graphics/scene_graph.hpp"

namespace engine {
namespace {

Children* childrenOf(const Group& group) {
    const NodeRecord* record = group.record();
    return record && record->isGroup ? &SceneGraph::childrenOf(*record) : nullptr;
}

} // namespace

// Without a live group the result is the graph's handle for no node, not a default one, for which
// `display` would throw.
Node Group::add(std::unique_ptr<Content> content) const {
    if (childrenOf(*this))
        return graph->create(index, std::move(content));
    return graph ? graph->handle(noNode) : Node();
}

Group Group::addGroup(Point position) const {
    return childrenOf(*this) ? graph->createGroup(index).setPosition(position) : Group(add({}));
}

void Group::insert(const Node& child) const {
    if (childrenOf(*this) && child)
        graph->move(child.index, index);
}

void Group::insert(int place, const Node& child) const {
    if (childrenOf(*this) && child)
        graph->move(child.index, index, place);
}

int Group::childCount() const {
    const Children* children = childrenOf(*this);
    return children ? children->count() : 0;
}

// The range check also covers handles without children, whose count is 0, so the list is there
// when read. Place 1 is entry 0.
Node Group::child(int place) const {
    if (place < 1 || place > childCount())
        return {};
    return graph->handle(childrenOf(*this)->list()[place - 1].index);
}

std::vector<Node> Group::children() const {
    std::vector<Node> handles;
    if (Children* children = childrenOf(*this))
        for (const Children::Entry& entry : children->list())
            handles.push_back(graph->handle(entry.index));
    return handles;
}

// A child that went along with an earlier one is no longer live, and its removal does nothing.
void Group::clear() const {
    for (const Node& child : children())
        child.remove();
}

Group Group::setDepthSorted(bool isDepthSorted) const {
    if (Children* children = childrenOf(*this))
        children->setDepthSorted(isDepthSorted);
    return *this;
}

// An empty value takes the clip away.
Group Group::setClip(std::optional<Bounds> clip) const {
    if (NodeRecord* node = record())
        node->editStyle().clip = clip;
    return *this;
}

} // namespace engine
