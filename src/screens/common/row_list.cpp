/*
 * Builds a table view of `count` equal rows and passes its render and tap events on to the
 * caller's callbacks, with row indices that start at 0.
 */
#include "screens/common/row_list.hpp"

#include "engine/widgets/table_view.hpp"

namespace plotmere {

void addRowList(const Group& parent, const RowListOptions& options) {
    const auto forRows = [count = options.count](auto act) {
        return [count, act](const engine::TableRow& row) {
            // Row ids are taken to start at 1: id 1 becomes index 0, while id 0 would become a
            // huge number and fail the bound.
            if (const auto index = static_cast<std::size_t>(row.id - 1); index < count)
                act(index, row.group);
        };
    };
    const Bounds box = options.box;
    const engine::TableView list(
        parent, {.topLeft = {box.xMin, box.yMin},
                 .size = box.size(),
                 .onRowRender = forRows(options.draw),
                 .onRowTap = forRows([onTap = options.onTap](std::size_t index, const Group&) {
                     if (onTap)
                         onTap(index);
                 })});
    for (std::size_t row = 0; row < options.count; ++row)
        list.insertRow(options.rowHeight);
}

} // namespace plotmere
