#pragma once

#include "screens/common/value_text.hpp"

namespace plotmere {

struct TableColumn {
    /// A translation key.
    std::string_view header;
    /// Columns share the table's width in proportion to this.
    double weight = 1;
    /// Figures end in the middle of the column, where a note follows them.
    bool hasNotes = false;
    /// A line under the header, not translated.
    std::string_view legend;
};

struct TableCell {
    TableCell() = default;
    TableCell(ValueText value, ValueText note = {}) : value(std::move(value)), note(std::move(note)) {}

    ValueText value;
    ValueText note;
};

struct TableLayout {
    Point topLeft;
    double width = 0;
    double headerHeight = 30;
    double rowHeight = 38;
    double headerSize = 15;
    double valueSize = 17;
    /// Kept free at the end of each row, for its marker.
    double endRoom = 44;
};

/// Rows of figures under column headers, filled from the top. The first column holds names.
class ReportTable {
public:
    ReportTable(const ui::Kit& kit, const Group& parent, const TableLayout& layout,
                std::vector<TableColumn> columns);

    /// With `onTap` the row carries the "info" marker. Its origin is the middle of its left end.
    Group addRow(const std::vector<TableCell>& cells, std::function<void()> onTap = {});
    /// Indented, smaller and greyer: a part of the row before.
    void addSubRow(std::string name, std::string value);
    /// The cells after the first, which reads "total".
    void addTotals(std::vector<TableCell> cells, std::function<void()> onTap = {});

    /// Within a row, where the figures of a column end.
    double figureEdge(std::size_t column) const;
    /// Within the parent, where the last row ends.
    double bottom() const { return nextRowTop; }

private:
    void addHeaders(const Group& line) const;
    Group addBar(Colour colour, std::function<void()> onTap);
    Colour nextShade();
    void addCells(const Group& row, const std::vector<TableCell>& cells, double size,
                  double indent = 0) const;

    const ui::Kit& kit;
    Group parent;
    TableLayout layout;
    std::vector<TableColumn> columns;
    /// Of the columns: one more than there are of them.
    std::vector<double> edges;
    double nextRowTop;
    bool isOddRow = false;
};

} // namespace plotmere
