#include "screens/common/pie_chart.hpp"

#include "frame/core/numbers.hpp"
#include "screens/common/value_text.hpp"

#include <algorithm>
#include <numbers>

namespace plotmere {
namespace {

Point onCircle(double degrees, double radius) {
    const double radians = degrees * std::numbers::pi / 180;
    return {radius * std::sin(radians), -radius * std::cos(radians)};
}

double totalOf(const std::vector<PieSlice>& slices) {
    double total = 0;
    for (const PieSlice& slice : slices)
        total += slice.value;
    return total;
}

void gatherAndSort(std::vector<PieSlice>& slices) {
    const double total = totalOf(slices);
    std::erase_if(slices, [&](const PieSlice& slice) { return slice.value <= total / 100; });
    std::ranges::stable_sort(slices, std::greater(), &PieSlice::value);

    const double kept = totalOf(slices);
    if (total > kept)
        slices.push_back({std::max(total - kept, kept / 100), "others", Colour::grey(0.75)});
    std::stable_partition(slices.begin(), slices.end(),
                          [](const PieSlice& slice) { return slice.label != "not used"; });
}

void placeLeader(PieSector& sector, double radius) {
    const double middle = (sector.angleStart + sector.angleEnd) / 2;
    const Point rim = onCircle(middle, radius);
    const Point outer = rim + Point{rim.x > 0 ? 5.0 : -5.0, rim.y > 0 ? 20.0 : -20.0};
    sector.inner = {std::floor(0.75 * rim.x), std::floor(0.75 * rim.y)};
    sector.outer = {std::floor(outer.x), std::floor(outer.y)};
}

void spreadLabels(std::vector<PieSector>& sectors, bool onTheRight) {
    constexpr double lineHeight = 25;
    constexpr int mostPasses = 10;
    std::vector<double*> heights;
    for (PieSector& sector : sectors)
        if ((sector.outer.x > 0) == onTheRight)
            heights.push_back(&sector.outer.y);
    // Sectors run clockwise: down the right side and up the left.
    if (!onTheRight)
        std::ranges::reverse(heights);

    for (int pass = 0; pass < mostPasses; ++pass)
        for (std::size_t below = 1; below < heights.size(); ++below) {
            const double overlap = std::max(0.0, lineHeight - (*heights[below] - *heights[below - 1]));
            *heights[below - 1] -= overlap / 2;
            *heights[below] += overlap / 2;
        }
}

Shape addWedge(const Group& pie, const PieSector& sector, double radius) {
    constexpr double degreesPerEdge = 3;
    const double sweep = sector.angleEnd - sector.angleStart;
    const int edges = floorToInt(sweep / degreesPerEdge) + 1;
    std::vector<Point> outline{Point{}};
    for (int corner = 0; corner <= edges; ++corner)
        outline.push_back(onCircle(sector.angleStart + sweep * corner / edges, radius));
    return pie.addPolygon(std::move(outline));
}

void addLabel(const ui::Kit& kit, const Group& pie, const PieSector& sector, double reach) {
    constexpr double gap = 5;
    const bool onTheRight = sector.outer.x > 0;
    const Point end = sector.outer + Point{onTheRight ? 10.0 : -10.0, 0};
    pie.addLine({sector.inner, sector.outer, end}, 1, Colour::grey(0.9));

    const Group label = pie.addGroup();
    const Text percent = addValueText(kit, label, {}, {percentText(sector.percent), theme::UIColour6},
                                      {14, 50, Align::left, theme::systemBoldFont});
    const double percentWidth = percent.width() * percent.xScale();
    const Text name = addValueText(kit, label, {}, {kit.translate(sector.label), engine::white},
                                   {15, reach - std::abs(end.x) - percentWidth - 2 * gap, Align::left});
    percent.setX(name.width() * name.xScale() + gap);

    // A label that was pushed towards the middle may lie over the pie.
    const double width = percent.x() + percentWidth;
    label.addRoundedRect({width / 2, 0}, {width + 2 * gap, 20}, 10).setFill(theme::UIColour3).toBack();
    label.setPosition(end + Point{onTheRight ? gap : -gap - width, 0});
}

} // namespace

std::vector<PieSector> layOutPie(std::vector<PieSlice> slices, const PieOptions& options) {
    for (PieSlice& slice : slices) {
        slice.colour = slice.colour.value_or(slice.value < 0 ? options.negative : options.positive);
        slice.value = std::abs(slice.value);
    }
    gatherAndSort(slices);

    const double total = totalOf(slices);
    std::vector<PieSector> sectors;
    for (const PieSlice& slice : slices) {
        const double share = slice.value / total;
        const double start = sectors.empty() ? 0 : sectors.back().angleEnd;
        sectors.push_back({slice.label, slice.colour.value_or(options.positive),
                           slice.percent.value_or(std::max(1.0, roundHalfUp(share * 100))), start,
                           std::min(start + share * 360, 360.0)});
        placeLeader(sectors.back(), options.size / 2);
    }
    spreadLabels(sectors, true);
    spreadLabels(sectors, false);
    return sectors;
}

Group addPieChart(const ui::Kit& kit, const Group& parent, std::vector<PieSlice> slices,
                  const PieOptions& options) {
    const Group pie = parent.addGroup(options.centre);
    const std::vector<PieSector> sectors = layOutPie(std::move(slices), options);
    if (sectors.empty())
        return pie;

    const double radius = options.size / 2;
    pie.addCircle({}, radius).setFill(engine::transparent).setStroke(2, Colour::grey(0.25));
    for (const PieSector& sector : sectors)
        (sectors.size() == 1 ? pie.addCircle({}, radius) : addWedge(pie, sector, radius))
            .setFill(sector.colour);
    pie.addCircle({}, radius / 2).setFill(theme::UIColour3.withAlpha(0.6)).setStroke(2, Colour::grey(0.25));
    if (sectors.size() > 1)
        for (const PieSector& sector : sectors)
            pie.addLine({{}, onCircle(sector.angleStart, radius + 1)}, 2, theme::UIColour3);
    for (const PieSector& sector : sectors)
        addLabel(kit, pie, sector, options.reach);
    return pie;
}

} // namespace plotmere
