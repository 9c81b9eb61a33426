/*
 * Turns signed values into a pie with leader lines and labels. layOutPie does the arithmetic
 * without drawing: it settles colours, gathers small slices, assigns angles and then spreads the
 * labels on each side. addPieChart draws the resulting sectors in layers, with wedges first, then
 * the lines between them, then the labels. All points are relative to the pie's centre, with y
 * growing downwards, so the sign of a sector's outer.x tells which side its label is on.
 */
#include "screens/common/pie_chart.hpp"

#include "frame/core/numbers.hpp"
#include "frame/ui/texts.hpp"
#include "screens/common/value_text.hpp"

#include <algorithm>
#include <numbers>

namespace plotmere {
namespace {

// Sine gives x and negated cosine gives y, so that 0 degrees is the top and angles run clockwise:
// 90 degrees gives (radius, 0).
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

// Expects magnitudes, not signed values. When all values are zero, each is at the limit of total /
// 100 and is erased, which leaves the list empty.
void gatherAndSort(std::vector<PieSlice>& slices) {
    const double total = totalOf(slices);
    std::erase_if(slices, [&](const PieSlice& slice) { return slice.value <= total / 100; });
    std::ranges::stable_sort(slices, std::greater(), &PieSlice::value);

    const double kept = totalOf(slices);
    // What was dropped comes back as one slice of at least a hundredth of the rest, so that it
    // stays visible. For 600, 395 and 5 the limit is 10, so 5 is dropped, 995 is kept and "others"
    // gets 9.95 instead of 5.
    if (total > kept)
        slices.push_back({std::max(total - kept, kept / 100), "others", Colour::grey(0.75)});
    // Runs after "others" is added, so that "not used" ends up behind it as well. Being stable, it
    // leaves the other slices sorted by size.
    std::stable_partition(slices.begin(), slices.end(),
                          [](const PieSlice& slice) { return slice.label != "not used"; });
}

// For a slice from 0 to 90 degrees and a radius of 100, the rim point is about (70.7, -70.7),
// which gives inner (53, -54) and outer (75, -91). The 5 points sideways keep outer.x from ever
// being 0, so each label has a definite side.
void placeLeader(PieSector& sector, double radius) {
    const double middle = (sector.angleStart + sector.angleEnd) / 2;
    const Point rim = onCircle(middle, radius);
    const Point outer = rim + Point{rim.x > 0 ? 5.0 : -5.0, rim.y > 0 ? 20.0 : -20.0};
    sector.inner = {std::floor(0.75 * rim.x), std::floor(0.75 * rim.y)};
    sector.outer = {std::floor(outer.x), std::floor(outer.y)};
}

/// The labels of one side, in order of height, are pushed apart pair by pair.
void spreadLabels(std::vector<PieSector>& sectors, bool onTheRight) {
    constexpr double lineHeight = 25;
    constexpr int mostPasses = 10;
    // These point into `sectors`, so a move is written straight to the sector; the vector must not
    // grow meanwhile.
    std::vector<double*> heights;
    for (PieSector& sector : sectors)
        if ((sector.outer.x > 0) == onTheRight)
            heights.push_back(&sector.outer.y);
    std::ranges::stable_sort(heights, std::less(), [](const double* height) { return *height; });

    // Each of a close pair takes half of what is lacking: heights 0 and 15 become -5 and 20. That
    // may crowd a neighbour, hence the further passes. On a full side the limit can end the work
    // with some gaps still under 25.
    for (int pass = 0; pass < mostPasses; ++pass) {
        bool hasMoved = false;
        for (std::size_t below = 1; below < heights.size(); ++below) {
            const double gap = *heights[below] - *heights[below - 1];
            if (gap >= lineHeight)
                continue;
            *heights[below - 1] -= (lineHeight - gap) / 2;
            *heights[below] += (lineHeight - gap) / 2;
            hasMoved = true;
        }
        if (!hasMoved)
            break;
    }
}

Shape addWedge(const Group& pie, const PieSector& sector, double radius) {
    constexpr double degreesPerEdge = 3;
    const double sweep = sector.angleEnd - sector.angleStart;
    // Adding 1 gives even the thinnest slice one edge and keeps each edge below 3 degrees: a sweep
    // of 90 makes 31 edges. The loop includes the last corner, so the outline ends exactly at
    // angleEnd.
    const int edges = floorToInt(sweep / degreesPerEdge) + 1;
    std::vector<Point> outline{Point{}};
    for (int corner = 0; corner <= edges; ++corner)
        outline.push_back(onCircle(sector.angleStart + sweep * corner / edges, radius));
    return pie.addPolygon(std::move(outline));
}

void addLabel(const ui::Kit& kit, const Group& pie, const PieSector& sector) {
    constexpr double gap = 5;
    constexpr double squeeze = 0.8;
    const bool isLeftAligned = sector.outer.x > 0;
    const Point end = sector.outer + Point{sector.outer.x > sector.inner.x ? 10.0 : -10.0, 0};
    pie.addLine({sector.inner, sector.outer, end}, 1, Colour::grey(0.9));

    const Group label = pie.addGroup(end);
    const Text name = ui::addText(kit, label, {}, kit.translate(sector.label), {.size = 15, .width = 0});
    name.setXScale(squeeze * name.xScale());
    const double nameWidth = name.textWidth();
    const Text percent = ui::addText(kit, label, {}, percentText(sector.percent),
                                     {.size = 14,
                                      .colour = theme::UIColour6,
                                      .width = 0,
                                      .align = isLeftAligned ? Align::left : Align::right,
                                      .font = theme::systemBoldFont});
    // The name is placed by its centre, and the percentage begins at the name's unsqueezed width,
    // so the squeeze itself leaves the gap between them.
    if (isLeftAligned) {
        name.setX(nameWidth / 2);
        percent.setX(nameWidth);
        return;
    }
    percent.setX(-gap);
    // Laid out from the right: with a name 100 wide before the squeeze and a percentage of 30, the
    // percentage spans -35 to -5 and the name -125 to -45. The plate then covers -130 to 0, a
    // margin of 5 at both ends.
    name.setX(-nameWidth / 2 - gap - ui::scaledWidth(percent));
    // Those on the left may have been pushed over the pie.
    const Size size{(1 + squeeze) / 2 * nameWidth + ui::scaledWidth(percent),
                    std::max(name.height(), percent.height())};
    label.addRoundedRect({-(size.width + 10) / 2, 0}, {size.width + 10, size.height + 2}, size.height / 2)
        .setFill(theme::UIColour3)
        .toBack();
}

} // namespace

std::vector<PieSector> layOutPie(std::vector<PieSlice> slices, const PieOptions& options) {
    for (PieSlice& slice : slices) {
        // The colour has to be chosen before the next line drops the sign. A value of 0 counts as
        // positive.
        slice.colour = slice.colour.value_or(slice.value < 0 ? options.negative : options.positive);
        slice.value = std::abs(slice.value);
    }
    gatherAndSort(slices);

    // Summed anew because "others" may have been enlarged; shares of the earlier total could
    // exceed the full circle. With no slices left the loop does not run, so nothing is divided by
    // zero.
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
    for (const double ring : {radius, radius / 2})
        pie.addCircle({}, ring).setFill(engine::transparent).setStroke(2, Colour::grey(0.25));
    // A lone sector spans the full 360 degrees, so a plain circle stands in for a wedge whose two
    // straight sides would coincide.
    for (const PieSector& sector : sectors)
        (sectors.size() == 1 ? pie.addCircle({}, radius) : addWedge(pie, sector, radius))
            .setFill(sector.colour);
    // Each sector starts where the one before ends, so one line at every start marks all the
    // borders.
    if (sectors.size() > 1)
        for (const PieSector& sector : sectors)
            pie.addLine({{}, onCircle(sector.angleStart, radius)}, 2, theme::UIColour3);
    for (const PieSector& sector : sectors)
        addLabel(kit, pie, sector);
    return pie;
}

} // namespace plotmere
