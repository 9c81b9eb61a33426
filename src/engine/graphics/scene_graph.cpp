/*
 * Keeps display objects in a pool of records, addressed by index, and the tree that they form.
 * Each group holds a list of entries stamped with the child's placement number; moving or removing
 * a child raises that number, which outdates the old entry without a search. Removal has two
 * stages: the generation changes at once, so that handles stop resolving, while the record is
 * emptied later by `freeRemoved`, which runs each frame and at destruction.
 */
#include "engine/graphics/scene_graph.hpp"

#include "engine/graphics/painter.hpp"

#include <algorithm>
#include <utility>

namespace engine {

std::optional<Bounds> Content::bounds(const NodeRecord& node) {
    return node.box();
}

void Children::paint(Painter& painter, NodeRecord&, const Placement& placement) {
    painter.paintChildren(graph, list(), placement);
}

std::optional<Bounds> Children::bounds(const NodeRecord& node) {
    // A clip stands for the whole extent, so the children are not visited.
    if (node.style && node.style->clip)
        return node.style->clip;
    std::optional<Bounds> all;
    for (const Entry& entry : list()) {
        const NodeRecord& child = graph.at(entry.index);
        if (const auto own = child.bounds()) {
            const Bounds placed = child.transform()(*own);
            all = all ? all->united(placed) : placed;
        }
    }
    return all;
}

std::span<const Children::Entry> Children::list() {
    if (staleCount > 0)
        dropStale();
    if (sortsByDepth && sortedCount < entries.size()) {
        const auto byDepth = [](const Entry& a, const Entry& b) { return a.depth < b.depth; };
        // Only the entries added since the last sort are sorted, then merged in. Both steps are
        // stable, so children of equal depth stay in order of arrival.
        const auto arrivals = entries.begin() + static_cast<std::ptrdiff_t>(sortedCount);
        std::stable_sort(arrivals, entries.end(), byDepth);
        std::inplace_merge(entries.begin(), arrivals, entries.end(), byDepth);
        sortedCount = entries.size();
    }
    return entries;
}

void Children::add(Entry entry, std::optional<int> place) {
    if (!place || sortsByDepth)
        return entries.push_back(entry);
    // Places count from 1 among live children, so stale entries must go first. With three
    // children, place 1 is the bottom and place 10 is clamped to the top.
    dropStale();
    entries.insert(entries.begin() + std::clamp(*place - 1, 0, count()), entry);
}

void Children::noteDeparture() {
    // The 16 spares short lists frequent tidying; a list of 100 entries is tidied at the 67th
    // departure.
    if (++staleCount > 16 + entries.size() / 2)
        dropStale();
}

void Children::setDepthSorted(bool isSorted) {
    sortsByDepth = isSorted;
    // Makes the next `list` sort everything again, from the depths copied below.
    sortedCount = 0;
    for (Entry& entry : entries)
        entry.depth = graph.at(entry.index).depth;
}

void Children::dropStale() {
    std::size_t kept = 0;
    std::size_t keptSorted = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (!graph.isCurrent(entries[i]))
            continue;
        entries[kept++] = entries[i];
        // Survivors of the sorted start are still in order, so only their count shrinks.
        keptSorted += i < sortedCount;
    }
    entries.resize(kept);
    sortedCount = keptSorted;
    staleCount = 0;
}

SceneGraph::SceneGraph(Display& display, Scheduler& scheduler) : display(display), scope(scheduler) {
    scope.everyFrame([this] { freeRemoved(); }, Phase::cleanUp);
}

SceneGraph::~SceneGraph() {
    for (const Node& root : roots)
        root.remove();
    freeRemoved();
}

Node SceneGraph::create(std::uint32_t parent, std::unique_ptr<Content> content) {
    if (spare.empty()) {
        // A chunk is added at index 0, 1024, 2048 and so on; the older ones stay put, which keeps
        // references to records valid.
        if (placements.size() % chunkSize == 0)
            chunks.push_back(std::make_unique<std::array<NodeRecord, chunkSize>>());
        spare.push_back(static_cast<std::uint32_t>(placements.size()));
        placements.push_back(0);
    }
    const std::uint32_t index = spare.back();
    spare.pop_back();
    at(index).content = std::move(content);
    if (parent == noNode)
        roots.push_back(handle(index));
    else
        move(index, parent);
    return handle(index);
}

Group SceneGraph::createGroup(std::uint32_t parent) {
    const Group group(create(parent, std::make_unique<Children>(*this)));
    group.record()->isGroup = true;
    return group;
}

void SceneGraph::move(std::uint32_t child, std::uint32_t parent, std::optional<int> place) {
    // Moving an object into itself or its own descendant is ignored, as the loop would leave
    // `toRoot` without an end.
    for (std::uint32_t above = parent; above != noNode; above = at(above).parent)
        if (above == child)
            return;
    detach(child);
    NodeRecord& record = at(child);
    record.parent = parent;
    childrenOf(at(parent)).add({record.depth, child, placements[child]}, place);
}

void SceneGraph::remove(std::uint32_t index) {
    detach(index);
    const std::size_t first = dying.size();
    bury(index);
    // Only now that the tree is whole again: the end of a scope may remove further objects.
    for (std::size_t i = first, end = dying.size(); i < end; ++i)
        if (const auto& behaviour = at(dying[i]).behaviour)
            behaviour->scope.close();
}

Affine SceneGraph::toRoot(const NodeRecord& node) const {
    return node.parent == noNode ? node.transform() : toRoot(at(node.parent)) * node.transform();
}

Behaviour& SceneGraph::behaviourOf(NodeRecord& node) const {
    if (!node.behaviour)
        node.behaviour = std::make_unique<Behaviour>(scope.scheduler());
    return *node.behaviour;
}

void SceneGraph::detach(std::uint32_t index) {
    // Must precede `noteDeparture`, which may tidy the list at once and would otherwise keep this
    // entry as current.
    ++placements[index];
    if (const std::uint32_t parent = std::exchange(at(index).parent, noNode); parent != noNode)
        childrenOf(at(parent)).noteDeparture();
}

void SceneGraph::bury(std::uint32_t index) {
    NodeRecord& record = at(index);
    // Children are not detached, so a dead group can still list them here.
    ++record.generation;
    dying.push_back(index);
    if (record.isGroup)
        for (const Children::Entry& child : childrenOf(record).list())
            bury(child.index);
}

void SceneGraph::freeRemoved() {
    // The destructor of an attachment may remove further objects, or make new ones.
    while (!dying.empty()) {
        const std::uint32_t index = dying.back();
        dying.pop_back();
        // The generation survives the reset, so old handles do not match the next object at this
        // index. `remains` is destroyed at the end of the pass, when the index is already spare
        // and may be taken again.
        const NodeRecord remains = std::exchange(at(index), {.generation = at(index).generation});
        ++placements[index];
        spare.push_back(index);
    }
}

} // namespace engine
