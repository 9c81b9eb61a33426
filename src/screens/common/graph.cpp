/*
 * Draws a series of numbers as a filled graph made of columns one unit wide. A GraphScale carries
 * the range, the labels from bottom to top and the colour for a value, and the scale functions
 * here prepare one for balances, bars or happiness. addGraph then draws the curve, for which
 * resample gives one value per column, and lays guides, labels and axes over it. axisTop picks the
 * round numbers at which balance and bar scales end.
 */
#include "screens/common/graph.hpp"

#include "engine/graphics/textures.hpp"
#include "frame/core/numbers.hpp"
#include "frame/ui/texts.hpp"

namespace plotmere {
namespace {

Colour happinessBandColour(double value) {
    if (value >= 1.1)
        return {0, 0.8, 0};
    if (value >= 1)
        return {(1.1 - value) * 10, 0.8, 0.25};
    return value >= 0.9 ? Colour(1, 0.8 - (1 - value) * 10, 0.25).clamped() : Colour(1, 0, 0);
}

void addCurve(const ui::Kit& kit, const Group& graph, Bounds plot, std::span<const double> series,
              const GraphScale& scale) {
    // Pictures, unlike shapes, have no soft edge, so the columns join without seams.
    const Picture blank = kit.display.textures().fromPixels({4, 4, engine::premultiplied(engine::white)});
    const double pointsPerUnit = plot.height() / (scale.highest - scale.lowest);
    // For a range of -50 to 50 on a height of 200 this lies 100 above the bottom; for a lowest
    // value of 0 it is the bottom itself.
    const double zeroLine = plot.yMax + scale.lowest * pointsPerUnit;

    double x = plot.xMin + 0.5;
    for (const double sample : resample(series, floorToInt(plot.width()))) {
        const double value = mclamp(sample, scale.lowest, scale.highest);
        // The height keeps its sign: a negative one puts the column's centre below the zero line,
        // and its absolute value is the size.
        const double height = value * pointsPerUnit;
        if (height != 0)
            graph.addImage(blank, Size{1, std::abs(height)})
                .setPosition({x, zeroLine - height / 2})
                .setFill(
                    getGradientFill(scale.colourOf(value), engine::Towards::down, height / plot.height()));
        ++x;
    }
}

} // namespace

double axisTop(double largest) {
    // Written as a negation so that NaN gives 0 too, like zero, negative numbers and infinity.
    if (!(largest > 0) || std::isinf(largest))
        return 0;
    // This is a hundredth of the power of ten at or above the number. For 370 it is 10, and the
    // first step that suffices is 40, so the axis ends at 400.
    const double hundredth = std::pow(10.0, std::ceil(std::log10(largest)) - 2);
    for (const double step : {12, 15, 20, 25, 40, 50, 60, 80})
        if (largest <= step * hundredth)
            return step * hundredth;
    return 100 * hundredth;
}

std::vector<double> resample(std::span<const double> series, int columns) {
    if (series.empty() || columns < 2)
        return {};
    const int count = static_cast<int>(series.size());
    const auto day = [&](int number) {
        // Days count from 1, and numbers outside the series give its first or last value, so the
        // curve has neighbours at both ends.
        return series[static_cast<std::size_t>(std::clamp(number, 1, count) - 1)];
    };

    std::vector<double> samples;
    for (int column = 0; column < columns; ++column) {
        // Day n lies at t = n. The first column gets t = 0 and the last t = count, so they show
        // the first and last values exactly. At least two columns are needed for the division.
        const double t = static_cast<double>(column * count) / (columns - 1);
        const int k = floorToInt(t);
        const double f = t - k;
        const double p0 = day(k - 1), p1 = day(k), p2 = day(k + 1), p3 = day(k + 2);
        const double catmullRom = 0.5 * (2 * p1 + (p2 - p0) * f + (2 * p0 - 5 * p1 + 4 * p2 - p3) * f * f +
                                         (3 * p1 - p0 - 3 * p2 + p3) * f * f * f);
        // The spline can swing past its points: 0, 10, 10, 0 gives 11.25 halfway between the tens,
        // which is held at 10 here.
        samples.push_back(mclamp(catmullRom, std::min(p1, p2), std::max(p1, p2)));
    }
    return samples;
}

GraphScale balanceGraphScale(const Language& language, std::span<const double> series) {
    double extent = 0;
    // The largest amount on either side sets both ends: 37 and -120 give -120 to 120. If all are 0
    // the range is empty, and addGraph then draws no curve, so colourOf does not divide by 0.
    for (const double value : series)
        extent = std::max(extent, axisTop(std::abs(value)));
    const auto label = [&](double share) { return commaValue(language, share * extent); };
    return {.lowest = -extent,
            .highest = extent,
            .labels = {label(-1), label(-0.5), "0", label(0.5), label(1)},
            .colourOf = [extent](double value) {
                const double heat = 1.15 * std::abs(value) / extent;
                return Colour(0.3 + 0.7 * heat, 1 - heat, 0);
            }};
}

GraphScale barGraphScale(const Language& language, std::span<const double> series, Colour colour,
                         std::string_view prefix, std::string_view suffix) {
    // Percentages start from 100, so a largest value of 37 still gets an axis to 100, while 130
    // raises it to 150.
    GraphScale scale{.highest = suffix == "%" ? 100.0 : 0.0,
                     .hasBottomGuide = false,
                     .colourOf = [colour](double) { return colour; }};
    for (const double value : series)
        scale.highest = std::max(scale.highest, axisTop(value));
    for (int quarter = 0; quarter <= 4; ++quarter) {
        const std::string number = commaValue(language, quarter * scale.highest / 4);
        // An empty figure stays empty instead of leaving a prefix or suffix alone beside the axis.
        scale.labels.push_back(number.empty() ? number : std::string(prefix).append(number).append(suffix));
    }
    return scale;
}

GraphScale happinessGraphScale() {
    return {.lowest = 0,
            .highest = 1.5,
            .labels = {"0%", "50%", "100%", "150%"},
            .guideColour = Colour::grey(1, 0.25),
            .colourOf = happinessBandColour};
}

Group addGraph(const ui::Kit& kit, const Group& parent, Bounds plot, std::span<const double> series,
               const GraphScale& scale) {
    const Group graph = parent.addGroup();
    if (scale.highest > scale.lowest)
        addCurve(kit, graph, plot, series, scale);

    // There have to be at least two labels. Five on a height of 200 stand 50 apart.
    const double spacing = plot.height() / (static_cast<double>(scale.labels.size()) - 1);
    double y = plot.yMax;
    for (const std::string& label : scale.labels) {
        if (y != plot.yMax || scale.hasBottomGuide)
            graph.addLine({{plot.xMin, y}, {plot.xMax, y}}, 1, scale.guideColour);
        ui::addText(kit, graph, {plot.xMin - 10, y}, label,
                    {.size = 14, .width = 100, .align = Align::right, .font = kit.textFont()});
        y -= spacing;
    }
    // The axes come last, so that they lie over the columns and the guides.
    graph.addLine({{plot.xMin, plot.yMin}, {plot.xMin, plot.yMax}, {plot.xMax, plot.yMax}});
    return graph;
}

} // namespace plotmere
