#pragma once

#include "frame/ui/display_types.hpp"

namespace plotmere {

struct RowListOptions {
    Bounds box;
    std::size_t count = 0;
    double rowHeight = 60;
    /// Rows count from 0, and a row's origin is its top left.
    std::function<void(std::size_t index, const Group& row)> draw;
    std::function<void(std::size_t index)> onTap;
    /// Room under the last row, to scroll it clear of the fading edge.
    double footHeight = 0;
    /// The width and centre of the strip into which the lower edge fades, when it is not the box's.
    std::optional<double> fadeWidth;
    std::optional<double> fadeCentreX;
};

/// A scrolling list of equal rows on a folder panel, into which its lower edge fades. Only the rows in view
/// are drawn.
void addRowList(const Group& parent, const RowListOptions& options);

} // namespace plotmere
