#pragma once

#include "engine/graphics/draw_list.hpp"
#include "engine/graphics/scene_graph.hpp"

namespace engine {

/// How an object lies in the picture being drawn, its own transform and alpha included.
struct Placement {
    /// From the object's coordinates to pixels of the target.
    Affine toTarget;
    double alpha = 1;
    std::uint32_t opening = 0;
};

/// Turns the scene graph into a draw list.
class Painter {
public:
    /// `blank` is a white picture, for shapes.
    explicit Painter(Picture blank) : blankPicture(std::move(blank)) {}

    /// Draws `node`, hidden or not, so that `area` of its group fills a target of that many pixels.
    const DrawList& paint(NodeRecord& node, Bounds area, int width, int height, Millis now);

    // For the kinds of content:

    void paintChildren(const SceneGraph& graph, std::span<const Children::Entry> children,
                       const Placement& parent);
    /// `box` is in the object's coordinates. Fill, blend and effect are the object's.
    void paintPicture(const NodeRecord& node, const Texture* picture, const Bounds& box,
                      const Placement& placement);

    struct Mesh {
        Vertex* vertices;
        std::uint32_t* indices;
        /// To be added to each index.
        std::uint32_t base;
    };
    /// Room for triangles that show `picture`, to be filled at once.
    Mesh addMesh(const Texture& picture, Blend blend, const Effect* effect, const Placement& placement,
                 std::uint32_t vertexCount, std::uint32_t indexCount);
    /// Room for the corners top left, bottom left, bottom right and top right.
    Vertex* addQuad(const Texture& picture, Blend blend, const Effect* effect, const Placement& placement);

    /// Whether any of a rectangle of the target's pixels can be seen.
    bool sees(const Bounds& pixels, const Placement& placement) const {
        return list.openings[placement.opening].clip.overlaps(pixels);
    }
    const Texture& blank() const { return *blankPicture; }
    /// Gives back the room that the draw list has grown to.
    void forget() { list = {}; }
    double pixelsPerPoint() const { return targetScale; }

private:
    void paintNode(NodeRecord& node, const Placement& parent);
    /// False when clip and mask leave nothing to draw on.
    bool narrowOpening(const Style& style, Placement& placement);

    Picture blankPicture;
    DrawList list;
    double targetScale = 1;
};

PackedMix packMix(Blend blend, const Effect* effect);
const Effect* effectOf(const NodeRecord& node);
/// The object's fill at a point given from 0 to 1 across and down it, faded by `alpha`.
Rgba fillAt(const NodeRecord& node, Point share, double alpha);

} // namespace engine
