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
};

/// A scrolling list of equal rows, cut off at the edges of its box. Only the rows in view are drawn.
void addRowList(const Group& parent, const RowListOptions& options);

} // namespace plotmere
