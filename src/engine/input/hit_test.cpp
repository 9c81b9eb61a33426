/*
 * Finds the nodes with a behaviour under a point, front to back. `collect` walks down from each
 * layer, taking the point into each node's own coordinates, and asks `covers` at the leaves; a hit
 * there also counts for the groups around it.
 */
#include "engine/input/hit_test.hpp"

#include "engine/graphics/display.hpp"
#include "engine/graphics/scene_graph.hpp"

namespace engine {
namespace {

bool isCutAway(const Style& style, Point local) {
    // A mask cuts by its box here, not by its picture.
    return (style.clip && !style.clip->contains(local)) ||
           (style.mask && !Bounds::around(style.mask->centre, *style.mask->size).contains(local));
}

bool covers(const NodeRecord& node, Point local) {
    const auto box = node.bounds();
    if (!box || box->width() <= 0 || !box->contains(local) ||
        (node.content && !node.content->contains(node, local)))
        return false;
    const HitMask* mask = node.behaviour ? node.behaviour->hitMask.get() : nullptr;
    // The mask is asked in fractions of the box: 15 in a box from 10 to 30 is 0.25.
    return !mask || mask->covers((local.x - box->xMin) / box->width(), (local.y - box->yMin) / box->height());
}

bool collect(SceneGraph& graph, std::uint32_t index, Point inParent, std::vector<Node>& found) {
    const NodeRecord& node = graph.at(index);
    if (!node.isShown() && !node.isHitTestable)
        return false;
    const auto toLocal = node.transform().inverse();
    if (!toLocal)
        return false;
    const Point local = (*toLocal)(inParent);
    if (node.style && isCutAway(*node.style, local))
        return false;

    bool isHit = false;
    if (node.isGroup) {
        const auto children = SceneGraph::childrenOf(node).list();
        // The call stands before the `||`, so siblings are still searched after a hit.
        for (auto child = children.rbegin(); child != children.rend(); ++child)
            isHit = collect(graph, child->index, local, found) || isHit;
    } else {
        isHit = covers(node, local);
    }
    // Added after its children, which puts a group behind what was hit in it.
    if (isHit && node.behaviour)
        found.push_back(graph.handle(index));
    return isHit;
}

} // namespace

std::vector<Node> listenersUnder(Display& display, Point point) {
    std::vector<Node> found;
    const auto layers = SceneGraph::childrenOf(*display.root().record()).list();
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer)
        collect(display.sceneGraph(), layer->index, point, found);
    return found;
}

} // namespace engine
