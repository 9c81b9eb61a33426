#pragma once

#include "engine/graphics/emitter.hpp"
#include "engine/graphics/image.hpp"
#include "engine/graphics/shape.hpp"
#include "engine/graphics/text.hpp"

namespace engine {

class Content;

/// Holds other objects, later ones drawn over earlier ones. Every object is made by the group that first
/// holds it; a removed group makes only empty handles.
class Group : public NodeOf<Group> {
public:
    using NodeOf::NodeOf;

    Group addGroup(Point position = {}) const;

    Image addImage(const Picture& picture, std::optional<Size> size = {}) const;
    /// From a resource file.
    Image addImage(std::string_view file, std::optional<Size> size = {}) const;
    /// Without sequences, the sprite has one: all frames of the sheet.
    Sprite addSprite(const Sheet& sheet, std::vector<SpriteSequence> sequences = {}) const;

    Shape addRect(Point centre, Size size) const { return addRoundedRect(centre, size, 0); }
    Shape addRoundedRect(Point centre, Size size, double cornerRadius) const;
    Shape addCircle(Point centre, double radius) const;
    /// Polygons and lines stand at the group's origin, so their points are the group's; they have no anchor.
    Shape addPolygon(std::vector<Point> outline) const;
    Shape addLine(std::vector<Point> points, double width = 1, Colour colour = white) const;

    Text addText(const TextOptions& options) const;
    /// From a particle file among the resources.
    Emitter addEmitter(std::string_view file) const;

    /// Moves an object here, on top, in constant time. It keeps its position within its group.
    void insert(const Node& child) const;
    /// At a place among the children, counted from 1 at the bottom.
    void insert(int place, const Node& child) const;

    int childCount() const;
    /// From 1 at the bottom; an empty handle beyond the last.
    Node child(int place) const;
    /// A copy, bottom to top, so that the children may be moved or removed while walking it.
    std::vector<Node> children() const;
    /// Removes all children.
    void clear() const;

    /// Keeps the children in ascending order of depth, later arrivals over earlier ones of equal depth.
    /// Only those that arrived or changed depth are sorted, once a frame.
    Group setDepthSorted(bool isDepthSorted = true) const;
    /// Nothing outside this rectangle of the group is drawn or touched.
    Group setClip(std::optional<Bounds> clip) const;

private:
    Node add(std::unique_ptr<Content> content) const;
};

} // namespace engine
