/*
 * Builds a page of sub-tabs, each with a table of sources beside a pie chart of their effect. The
 * figures are worked out once and attached to the holder group, where the tabs' build functions
 * and the rows' tap handlers refer to them without copying. One pass over a sub-table's sources
 * makes its rows, its totals and the slices of its chart. The power tab also shows how much of the
 * power is green.
 */
#include "frame/ui/bars.hpp"
#include "screens/common/pie_chart.hpp"
#include "screens/common/tabs.hpp"
#include "screens/statistics/building_popups.hpp"
#include "screens/statistics/colours.hpp"
#include "screens/statistics/figures/ecology_figures.hpp"
#include "vehicles/traffic.hpp"

namespace plotmere::stats {
namespace {

enum class Extra { none, usage, power };

struct SubTable {
    std::string_view caption;
    std::span<const std::string_view> sources;
    Extra extra = Extra::none;
};

// The build functions of the tabs keep references to these entries, which works because the array
// lasts as long as the program.
constexpr auto subTables = std::to_array<SubTable>({
    {"BUILDINGS", buildingSources},
    {"ECOLOGY", natureSources},
    {"TRANSPORT", transportSources, Extra::usage},
    {"POWER", powerSources, Extra::power},
});

constexpr double tableLeft = 2;
constexpr double tableWidth = 470;

// The cells must match the columns of `beginTable`. A usage of 0 adds no cell, so that row ends
// one column early.
std::vector<TableCell> figureCells(const Page& page, const EcologyRow& row, Extra extra) {
    std::vector<TableCell> cells{page.number(row.number), page.balance(-row.pollution),
                                 page.balance(row.ecology)};
    if (extra == Extra::power)
        cells.emplace_back(page.number(row.power));
    else if (extra == Extra::usage && row.usage > 0)
        cells.emplace_back(percentText(row.usage));
    return cells;
}

double headerSize(const Page& page) {
    return page.use.kit.language.isEnglish() ? 14 : 13;
}

ReportTable beginTable(const Page& page, Extra extra) {
    // The power table has tighter rows, 31 instead of 38, and text one size smaller: 15 in English
    // and 14 in other languages.
    const double valueSize = (page.use.kit.language.isEnglish() ? 16 : 15) - (extra == Extra::power ? 1 : 0);
    std::vector<TableColumn> columns{{"type", 1.5}, {"number"}, {"pollution"}, {"ecology"}};
    if (extra != Extra::none)
        columns.push_back({extra == Extra::power ? "power" : "usage"});
    return {page.use.kit,
            page.group,
            {.topLeft = {tableLeft, 30},
             .width = page.across(tableWidth),
             .rowHeight = page.down(extra == Extra::power ? 31 : 38),
             .headerSize = headerSize(page),
             .valueSize = valueSize,
             .endRoom = 40},
            std::move(columns)};
}

void addGreenShare(const Page& page, double top, double share) {
    const ui::Kit& kit = page.use.kit;
    const double width = page.across(tableWidth);
    addValueText(kit, page.group, {tableLeft + width / 2, top + 18},
                 {kit.translate("how green is your power production?"), Colour::grey(0.7)},
                 {headerSize(page) - 2, width, Align::centre});
    // The text is rounded down while the bar keeps the exact share, so 0.996 reads as 99 and 100
    // appears only when it is reached.
    ui::newStatsBar({.group = page.group,
                     .position = {tableLeft, top + 45},
                     .dimensions = {width, 24},
                     .scale = share,
                     .text = percentText(std::floor(share * 100)),
                     .size = 16,
                     .backgroundColor = {0.6, 0.1, 0.1},
                     .color = barGreen});
}

/// The lists open over `wholePage`, sub-tabs and all.
void buildSubTable(const Page& wholePage, const Page& page, const SubTable& subTable,
                   const Ecology& ecology) {
    ReportTable table = beginTable(page, subTable.extra);
    EcologyRow total;
    std::vector<PieSlice> slices;
    for (const std::string_view source : subTable.sources) {
        const EcologyRow& row = ecology.rows.at(source);
        std::vector<TableCell> cells = figureCells(page, row, subTable.extra);
        cells.insert(cells.begin(), page.word(source));
        std::function<void()> openList;
        if (row.hasBreakdown())
            openList = [wholePage, source, &row] {
                showBuildingBreakdown(wholePage, Breakdown::pollution, source, row.buildings);
            };
        table.addRow(cells, std::move(openList));

        // The sign of a slice tells good from bad. In the power table a source that makes 50 and
        // pollutes counts as -50; in the others an ecology of 5 with a pollution of 8 gives -3.
        const double cleanPower = row.pollution > 0 ? -row.power : row.power;
        slices.push_back({subTable.extra == Extra::power ? cleanPower : row.ecology - row.pollution, source});
        // Usage is not summed, since percentages of separate sources do not add up to a meaningful
        // total.
        for (const auto figure :
             {&EcologyRow::number, &EcologyRow::pollution, &EcologyRow::ecology, &EcologyRow::power})
            total.*figure += row.*figure;
    }
    table.addTotals(figureCells(page, total, subTable.extra));

    // Centres the chart in the room right of the table: with a page 800 wide and a table of 470,
    // the radius is 161 and the centre is at 635.
    const double halfRoom = (page.size.width - page.across(tableWidth)) / 2 - 4;
    addPieChart(page.use.kit, page.group, std::move(slices),
                {{page.size.width - halfRoom - 4, page.centreLine()}, {0.8, 0.2, 0.2}, gainGreen});
    // `greenShare` may have no value, and then the bar is left out.
    if (const auto share = ecology.greenShare(); share && subTable.extra == Extra::power)
        addGreenShare(page, table.bottom(), *share);
}

} // namespace

void buildEcologyPage(const Page& page) {
    const Group holder = page.group.addGroup();
    const Ecology& ecology =
        holder.attach<Ecology>(ecologyOf(page.survey, page.use.gameStats, page.use.traffic.counts()));
    std::vector<Tab> tabs;
    tabs.reserve(subTables.size());
    for (const SubTable& subTable : subTables)
        tabs.push_back({.caption = page.use.kit.translate(subTable.caption),
                        .build = [page, &subTable, &ecology](const Group& subPage) {
                            buildSubTable(page, page.within(subPage), subTable, ecology);
                        }});
    Tabs(page.use.kit, holder, TabRow::pills({page.size.width - 15, 4}, subTables.size()), std::move(tabs));
}

} // namespace plotmere::stats
