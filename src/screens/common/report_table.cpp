/*
 * Builds a table from the top down, one bar at a time. The constructor turns column weights into x
 * positions in `edges` and draws the headers; each added row then takes its place from nextRowTop
 * and moves it on by one row height. Rows cannot be inserted or reordered later, so they must be
 * added in the order in which they are to appear. Headers and cells share figureEdge, which keeps
 * figures in line under their headers.
 */
#include "screens/common/report_table.hpp"

namespace plotmere {
namespace {

constexpr double leftMargin = 14;
constexpr double cellGap = 6;

} // namespace

ReportTable::ReportTable(const ui::Kit& kit, const Group& parent, const TableLayout& layout,
                         std::vector<TableColumn> tableColumns)
    : kit(kit),
      parent(parent),
      layout(layout),
      columns(std::move(tableColumns)),
      edges{leftMargin},
      nextRowTop(layout.topLeft.y + layout.headerHeight) {
    double weights = 0;
    for (const TableColumn& column : columns)
        weights += column.weight;
    // The weights must add up to more than zero. With a width of 600, 542 points remain after the
    // margin of 14 and the end room of 44, so weights 2, 1 and 1 give edges 14, 285, 420.5 and
    // 556.
    for (const TableColumn& column : columns)
        edges.push_back(edges.back() +
                        (layout.width - leftMargin - layout.endRoom) * column.weight / weights);
    addHeaders(parent.addGroup({layout.topLeft.x, nextRowTop - 5}));
}

double ReportTable::figureEdge(std::size_t column) const {
    // With notes, a column from 100 to 200 ends its figures at 156 and leaves the rest for the
    // note.
    return columns[column].hasNotes ? std::lerp(edges[column], edges[column + 1], 0.56) : edges[column + 1];
}

void ReportTable::addHeaders(const Group& line) const {
    const double size = layout.headerSize - (kit.language.isEnglish() ? 0 : 1);
    // One legend raises all the headers, so that they stay on one line. A column without a header
    // is skipped below together with its legend.
    const bool hasLegends =
        std::ranges::any_of(columns, [](const TableColumn& column) { return !column.legend.empty(); });
    for (std::size_t index = 0; index < columns.size(); ++index) {
        const TableColumn& column = columns[index];
        if (column.header.empty())
            continue;
        const double width = edges[index + 1] - edges[index] - cellGap;
        const Align align = index == 0 ? Align::left : column.hasNotes ? Align::centre : Align::right;
        const double x = index == 0 ? leftMargin : figureEdge(index) - (column.hasNotes ? cellGap : 0);
        const Text header =
            addValueText(kit, line, {x, hasLegends ? -18.0 : 0.0},
                         {kit.translate(column.header), Colour::grey(0.7)}, {size, width, align});
        // Lifting each header by half its own height lines up their lower edges, so a taller one
        // grows upwards and not into the rows.
        header.translate({0, -header.height() / 2});
        addValueText(kit, line, {x, -8}, {std::string(column.legend), theme::UIColour6},
                     {size - 2, width, align, theme::systemBoldFont});
    }
}

// Every call flips the shade, so call it once for each bar.
Colour ReportTable::nextShade() {
    isOddRow = !isOddRow;
    return Colour::grey(0.15, isOddRow ? 0.5 : 0.15);
}

Group ReportTable::addBar(Colour colour, std::function<void()> onTap) {
    // With the top at 100 and the default heights, the first row is centred at 149 and the next
    // begins at 168.
    const Group row = parent.addGroup({layout.topLeft.x, nextRowTop + layout.rowHeight / 2});
    nextRowTop += layout.rowHeight;
    const Shape bar = row.addRect({layout.width / 2, 0}, {layout.width, layout.rowHeight}).setFill(colour);
    if (onTap) {
        const double side = std::min(30.0, layout.rowHeight - 4);
        kit.getImage(row, "info", {layout.width - layout.endRoom / 2 + 2, 0}, Size{side, side});
        // The handler sits on the bar, so the whole width takes the tap and not just the marker.
        bar.onTap([onTap = std::move(onTap)](const engine::TapEvent&) { return onTap(), true; });
    }
    return row;
}

// Needs at least one cell and no more cells than columns, as both index `edges`. Fewer cells leave
// the last columns blank, and a note on the first cell is not drawn.
void ReportTable::addCells(const Group& row, const std::vector<TableCell>& cells, double size,
                           double indent) const {
    addValueText(kit, row, {leftMargin + indent, 0}, cells.front().value,
                 {size, edges[1] - leftMargin - indent, Align::left});
    for (std::size_t column = 1; column < cells.size(); ++column) {
        const double x = figureEdge(column);
        addValueText(kit, row, {x, 0}, cells[column].value, {size, x - edges[column] - cellGap});
        addValueText(kit, row, {x + cellGap, 1}, cells[column].note,
                     {size - 2, edges[column + 1] - x - cellGap, Align::left});
    }
}

Group ReportTable::addRow(const std::vector<TableCell>& cells, std::function<void()> onTap) {
    const Group row = addBar(nextShade(), std::move(onTap));
    addCells(row, cells, layout.valueSize);
    return row;
}

void ReportTable::addSubRow(std::string name, std::string value) {
    addCells(addBar(nextShade(), {}),
             {ValueText(std::move(name), Colour::grey(0.6)), ValueText(std::move(value), Colour::grey(0.7))},
             layout.valueSize - 1, 20);
}

// The caller's first cell lands in the second column, because the name is put in front. The bar
// has its own colour and leaves the alternation of shades untouched.
void ReportTable::addTotals(std::vector<TableCell> cells, std::function<void()> onTap) {
    cells.insert(cells.begin(), ValueText(kit.translate("total")));
    addCells(addBar(theme::UIColour2.withAlpha(0.25), std::move(onTap)), cells, layout.valueSize);
}

} // namespace plotmere
