#pragma once

#include "engine/graphics/node.hpp"

namespace engine {

/// A rectangle, circle, polygon or line, with smooth edges. White until it is given a fill.
class Shape : public NodeOf<Shape> {
public:
    using NodeOf::NodeOf;

    /// An outline centred on the edge; for a line, its width and colour. Width 0 takes it off.
    Shape setStroke(double width, Colour colour) const;

    /// Fills the shape with a picture stretched over its box.
    Shape setPicture(const Picture& picture) const;
    /// Fills it with a repeating picture, each repetition `period` large, starting at the box's corner.
    Shape setPattern(const Picture& picture, Size period) const;
};

} // namespace engine
