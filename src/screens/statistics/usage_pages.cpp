/*
 * Builds two report pages: land use as a table beside a pie chart, and the city's movers as
 * columns of tables. The figures are gathered when a page is built and then laid out from left to
 * right. Areas are shown as shares of the whole city, and the land left over becomes a slice of
 * its own.
 */
#include "frame/core/numbers.hpp"
#include "screens/common/pie_chart.hpp"
#include "screens/statistics/figures/usage_figures.hpp"
#include "screens/statistics/page.hpp"
#include "vehicles/traffic.hpp"

namespace plotmere::stats {
namespace {

// Gives whole percents: an eighth of the city is 12.5 and becomes 13.
double percentOfCity(double area) {
    return roundHalfUp(area / cityArea * 100);
}

// No area gives an empty cell. Anything above that but under a hundredth of the city reads "< 1%",
// since rounding would turn 0.4 into 0%.
std::string shareOfCity(double area) {
    return area == 0 ? "" : area / cityArea < 0.01 ? "< 1%" : percentText(percentOfCity(area));
}

void addPublicTransportNotes(const Page& page, const RoadCounts& roads) {
    const ui::Kit& kit = page.use.kit;
    // Equal counts mean that public transport replaces no cars, so there is nothing to explain.
    if (roads.maxCars == roads.maxCarsAdjusted)
        return;
    const double capacity = publicTransportCapacity(page.use.gameStats);
    // Three notes at steps of 20 fill the lowest 60 of the page; a fourth would start at its
    // bottom edge.
    double y = page.size.height - 60;
    for (const std::string& note :
         {kit.translate("<> cars replaced by public transport",
                        kit.commaValue(roads.maxCars - roads.maxCarsAdjusted)),
          kit.translate("public transport replaces car traffic, up to <>% max", 30),
          kit.translate("public transport capacity is <> people", kit.commaValue(capacity))}) {
        addValueText(kit, page.group, {28, y}, {note, theme::UIColour6},
                     {14, page.size.width - 56, Align::left});
        y += 20;
    }
}

} // namespace

void buildUsagePage(const Page& page) {
    constexpr Colour sliceColour{0.5, 0.5, 0.8};
    const double tableWidth = page.across(390);
    ReportTable table(page.use.kit, page.group,
                      {.topLeft = {2, -16}, .width = tableWidth, .rowHeight = page.down(30), .endRoom = 16},
                      {{"type", 1.6}, {"number"}, {"usage"}});
    const Usage usage = usageOf(page.survey);
    std::vector<PieSlice> slices;
    for (const LandUse& use : usage.rows) {
        table.addRow({page.word(use.name), page.number(use.number), ValueText(shareOfCity(use.area))});
        slices.push_back({use.area, use.name});
    }
    const double used = percentOfCity(usage.total.area);
    table.addTotals({page.number(usage.total.number), ValueText(percentText(used))});

    // Tests the rounded share, so from 99.5% on there is no slice for unused land. Its percentage
    // is taken from the same rounded figure, so that it and the table's total add up to 100: 63
    // used, 37 not.
    if (used < 100)
        slices.push_back({cityArea - usage.total.area, "not used", Colour::grey(0.2), 100 - used});
    // The 4 taken off here goes off again below, so the pie is centred in the room beside the
    // table: for a page of 900 and a table of 390, half the room is 251 and the centre 900 - 251 -
    // 4 = 645.
    const double halfRoom = (page.size.width - tableWidth) / 2 - 4;
    addPieChart(page.use.kit, page.group, std::move(slices),
                {{page.size.width - halfRoom - 4, page.centreLine()}, sliceColour, sliceColour});
}

void buildTransportPage(const Page& page) {
    constexpr double gap = 14;
    const ui::Kit& kit = page.use.kit;
    // Counted once, so that the columns and the notes below them agree.
    const TrafficCounts traffic = page.use.traffic.counts();
    // Room for three columns with a gap before, between and after them: a page of 956 gives (956 -
    // 56) / 3 = 300, with columns at 14, 328 and 642. A fourth column would run off the page.
    const double width = (page.size.width - 4 * gap) / 3;
    double x = gap;
    for (const MoverColumn& column : moversOf(page.survey, page.use.city, page.use.gameStats, traffic)) {
        page.addHeading({x + 14, 6}, column.heading, width - 28);
        ReportTable table(kit, page.group,
                          {.topLeft = {x, 0}, .width = width, .rowHeight = page.down(30), .endRoom = 14},
                          {{.weight = 3}, {}});
        for (const MoverCount& row : column.rows)
            if (row.isPart)
                table.addSubRow(kit.translate(row.name), kit.commaValue(row.number));
            else
                table.addRow(
                    {ValueText(kit.translate(row.name), Colour::grey(0.9)), page.number(row.number)});
        x += width + gap;
    }
    addPublicTransportNotes(page, traffic);
}

} // namespace plotmere::stats
