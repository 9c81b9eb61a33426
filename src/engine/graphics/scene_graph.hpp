#pragma once

#include "engine/core/signal.hpp"
#include "engine/graphics/affine.hpp"
#include "engine/graphics/group.hpp"

#include <span>

// What lies behind the handles. Only the engine includes this.
namespace engine {

class Painter;
struct Placement;

/// What an object is, beyond the fields that all have. A plain image needs none.
class Content {
public:
    virtual ~Content() = default;
    virtual void paint(Painter& painter, NodeRecord& node, const Placement& placement) = 0;
    /// In the object's own coordinates; none when it takes no room.
    virtual std::optional<Bounds> bounds(const NodeRecord& node);
    /// For a point that is within `bounds`.
    virtual bool contains(const NodeRecord&, Point) const { return true; }
};

/// Ways of drawing that few objects use.
struct Style {
    std::optional<Effect> effect;
    std::optional<Gradient> gradient;
    std::optional<Mask> mask;
    std::optional<Bounds> clip;
    std::optional<std::array<Point, 4>> cornerOffsets;
};

/// What only objects that do something need.
struct Behaviour {
    explicit Behaviour(Scheduler& scheduler) : scope(scheduler) {}

    Scope scope;
    Signal<bool(const TouchEvent&)> touched;
    Signal<bool(const TapEvent&)> tapped;
    Signal<void()> focusLost;
    std::shared_ptr<const HitMask> hitMask;
    std::vector<Task> tweens;
    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> attachments;
};

constexpr std::uint32_t noNode = ~std::uint32_t{0};

struct NodeRecord {
    Affine transform() const { return Affine::of(position, xScale, yScale, rotation); }
    Bounds box() const {
        return {-anchorX * width, -anchorY * height, (1 - anchorX) * width, (1 - anchorY) * height};
    }
    std::optional<Bounds> bounds() const { return content ? content->bounds(*this) : box(); }
    bool isShown() const { return isVisible && alpha > 0; }

    void setSize(Size size) {
        width = static_cast<float>(size.width);
        height = static_cast<float>(size.height);
    }
    Style& editStyle() { return *(style ? style : style = std::make_unique<Style>()); }

    std::uint32_t generation = 1;
    bool isGroup = false;
    bool isVisible = true;
    bool isHitTestable = false;
    Blend blend = Blend::normal;
    Point position;
    double xScale = 1;
    double yScale = 1;
    double rotation = 0;
    double alpha = 1;
    float width = 0;
    float height = 0;
    float anchorX = 0.5;
    float anchorY = 0.5;
    Colour fill;
    Picture picture;
    std::unique_ptr<Content> content;
    std::unique_ptr<Style> style;
    std::unique_ptr<Behaviour> behaviour;
    double depth = 0;
    std::uint32_t parent = noNode;
};

/// A group's list of children. A child that leaves is not searched for: its entry merely goes stale, and
/// the list is tidied when it is next read, or when half of it is stale.
class Children final : public Content {
public:
    struct Entry {
        double depth;
        std::uint32_t index;
        std::uint32_t placement;
    };

    explicit Children(SceneGraph& graph) : graph(graph) {}

    void paint(Painter& painter, NodeRecord& node, const Placement& placement) override;
    std::optional<Bounds> bounds(const NodeRecord& node) override;

    /// Bottom to top; valid until the group changes.
    std::span<const Entry> list();
    int count() const { return static_cast<int>(entries.size() - staleCount); }

    void add(Entry entry, std::optional<int> place);
    void noteDeparture();
    bool isDepthSorted() const { return sortsByDepth; }
    void setDepthSorted(bool isSorted);

private:
    void dropStale();

    SceneGraph& graph;
    std::vector<Entry> entries;
    std::size_t staleCount = 0;
    /// In a depth-sorted group, this many entries at the start are in order.
    std::size_t sortedCount = 0;
    bool sortsByDepth = false;
};

/// The pool of display objects.
class SceneGraph {
public:
    SceneGraph(Display& display, Scheduler& scheduler);
    ~SceneGraph();

    /// Records never move. `index` must be one that the pool handed out.
    NodeRecord& at(std::uint32_t index) const { return (*chunks[index / chunkSize])[index % chunkSize]; }
    NodeRecord* find(std::uint32_t index, std::uint32_t generation) const {
        return index != noNode && at(index).generation == generation ? &at(index) : nullptr;
    }
    Node handle(std::uint32_t index) { return {*this, index, index == noNode ? 0 : at(index).generation}; }
    static Children& childrenOf(const NodeRecord& group) { return static_cast<Children&>(*group.content); }

    /// On top of `parent`, or as a root.
    Node create(std::uint32_t parent, std::unique_ptr<Content> content = {});
    Group createGroup(std::uint32_t parent);
    void move(std::uint32_t child, std::uint32_t parent, std::optional<int> place = {});
    void remove(std::uint32_t index);
    /// Runs at the end of every step.
    void freeRemoved();

    bool isCurrent(const Children::Entry& entry) const { return placements[entry.index] == entry.placement; }
    /// From the object's coordinates to its root's.
    Affine toRoot(const NodeRecord& node) const;
    Behaviour& behaviourOf(NodeRecord& node) const;
    std::size_t liveCount() const { return placements.size() - spare.size() - dying.size(); }

    /// The object that has taken each finger.
    std::map<int, Node> focus;
    Display& display;

private:
    static constexpr std::uint32_t chunkSize = 1024;

    void detach(std::uint32_t index);
    void bury(std::uint32_t index);

    std::vector<std::unique_ptr<std::array<NodeRecord, chunkSize>>> chunks;
    /// Counts each object's moves; only the entry made by its last move is current.
    std::vector<std::uint32_t> placements;
    std::vector<std::uint32_t> spare;
    std::vector<std::uint32_t> dying;
    std::vector<Node> roots;
    Scope scope;
};

/// The content of a live object, when it is of that kind.
template <class Kind>
Kind* contentOf(const Node& node) {
    const NodeRecord* record = node.record();
    return record ? dynamic_cast<Kind*>(record->content.get()) : nullptr;
}

} // namespace engine
