/*
 * Samples the cost of each frame, averages the samples in groups and shows the averages as a
 * column of figures and a graph of stacked bars. Two callbacks do this: one notes the work time in
 * the tweens phase, the other takes the sample at clean-up. When a group is full, its average
 * joins `history`, from which both the texts and the bars are drawn. The labels, texts, samples
 * and averages are all indexed by `Figure`, so their orders must agree.
 */
#include "render/meters/profiler.hpp"

#include "engine/core/clock.hpp"
#include "engine/core/device.hpp"
#include "engine/graphics/display.hpp"
#include "frame/core/numbers.hpp"

#include <fmt/format.h>

namespace plotmere {

namespace {

using engine::Align;
using engine::Colour;

constexpr double narrowWidth = 140;
// Room for the narrow panel, a gap of 5, the graph's 245 and a margin of 10.
constexpr double wideWidth = 400;
constexpr engine::Size graphSize{245, 162};
// In averages, not frames: with the default 30 frames to an average, the graph spans 1,800 frames.
constexpr std::size_t historyLength = 60;
constexpr double bytesPerMegabyte = 1 << 20;

struct Row {
    std::string_view label;
    /// Empty for a count.
    std::string_view unit;
};

// In the order of `Figure`. The unit also chooses the format: with one, the average has a decimal;
// without, it is a whole number.
constexpr auto rows = std::to_array<Row>({{"FPS"},
                                          {"Tex mem", " mb"},
                                          {"Heap mem", " mb"},
                                          {"Frame", " ms"},
                                          {"Render", " ms"},
                                          {"Display", " ms"},
                                          {"Triangles"},
                                          {"Textures"},
                                          {"Draw calls"}});

} // namespace

Profiler::Profiler(const engine::Group& parent, const engine::Clock& clock, const ProfilerOptions& options)
    : group(parent.addGroup()),
      clock(clock),
      options(options),
      panel(group.addRect({}, {narrowWidth, 180}).setAnchor(0, 0.5).setFill(engine::black.withAlpha(0.6))),
      graph(group.addGroup({narrowWidth + 5 + graphSize.width / 2, 0}).setVisible(false)),
      bars(parent.display(), graphSize) {
    addRows();
    // Five lines from the top edge to the bottom, a quarter of the height apart; on a scale of 20
    // ms they are 5 ms from each other.
    for (int line = -2; line <= 2; ++line)
        graph.addRect({0, line * graphSize.height / 4}, {graphSize.width, 1}).setAlpha(0.25);
    graph.addImage(bars.picture()).setAlpha(options.alpha);
    scaleLabel = graph.addText({.position = {3 - graphSize.width / 2, 2 - graphSize.height / 2}, .size = 11})
                     .setAnchor(0, 0);
    showGraph(!options.hideGraph);

    // The callbacks hold `this`, so the profiler must stay where it was built; they belong to the
    // group, which the destructor removes. `this->clock` is needed because the plain name would
    // mean the constructor's parameter, which the lambda does not capture.
    group.scope().after(1ms, [this] {
        group.scope().everyFrame([this] { stepStart = this->clock.workTime(); }, engine::Phase::tweens);
        group.scope().everyFrame([this] { takeSample(); }, engine::Phase::cleanUp);
    });
}

void Profiler::addRows() {
    // A new figure without a label fails to compile.
    static_assert(rows.size() == figureCount);
    for (int figure = 0; figure < figureCount; ++figure) {
        // Label and value share one box, aligned to its two sides. The nine rows lie 19 apart
        // around the middle, from -76 to 76.
        const auto add = [&](std::string_view text, Align align) {
            return group.addText({.text = text,
                                  .position = {narrowWidth / 2, (figure - 4) * 19.0},
                                  .size = figure == fps ? 16.0 : 12.0,
                                  .width = narrowWidth - 14,
                                  .align = align,
                                  .colour = colourOf(figure)});
        };
        add(rows[figure].label, Align::left);
        values[figure] = add("", Align::right);
    }
}

void Profiler::showGraph(bool show) {
    showsGraph = show;
    graph.setVisible(false);
    panel.cancelTweens();
    // The graph returns only once the panel has its new width. The callback reads `showsGraph`
    // rather than `show`, so it follows the latest call.
    panel.to(100ms).width(show ? wideWidth : narrowWidth).easing(engine::ease::inOutSine).onComplete([this] {
        graph.setVisible(showsGraph);
    });
}

void Profiler::takeSample() {
    const engine::Display& display = group.display();
    const engine::FrameStats drawn = display.lastFrame();
    // The values stand in the order of `Figure`. The frame's work is measured from `stepStart`, so
    // the tweens callback must have run earlier in the same frame.
    const Sample sample{
        mclamp(std::floor(divideOr(1000, clock.frameTime().count() - engine::timeSlack.count())), 30, 70),
        display.textureBytes() / bytesPerMegabyte,
        engine::heapBytesInUse() / bytesPerMegabyte,
        (clock.workTime() - stepStart).count(),
        drawn.batchingTime.count(),
        drawn.drawingTime.count(),
        static_cast<double>(drawn.triangles),
        static_cast<double>(drawn.textureBinds),
        static_cast<double>(drawn.drawCalls)};
    for (int figure = 0; figure < figureCount; ++figure)
        sum[figure] += sample[figure];
    // With `options.frames` at 1 or less, each sample is an average of its own.
    if (++samples < options.frames)
        return;

    // The sum goes into the history and is cleared in one step; the loop then divides the stored
    // copy in place, which needs `samples` before its reset.
    Sample& average = history.emplace_back(std::exchange(sum, {}));
    for (double& figure : average)
        figure /= samples;
    samples = 0;
    if (history.size() > historyLength)
        history.pop_front();
    showAverage(history.back());
    // Drawn while hidden too, so that the graph is current the moment it is shown.
    drawGraph();
}

// The counts leave out what the profiler itself draws: its panel and texts, and the graph's bars.
double Profiler::ownShare(int figure) const {
    // The bars are redrawn while hidden, so their triangles count either way: a full history of 60
    // gives 148 + 18 * 60 = 1228.
    switch (figure) {
    case triangles: return 148 + 18 * static_cast<double>(history.size());
    case textureBinds: return showsGraph ? 21 : 19;
    case drawCalls: return showsGraph ? 23 : 20;
    default: return 0;
    }
}

void Profiler::showAverage(const Sample& average) const {
    for (int figure = 0; figure < figureCount; ++figure) {
        const std::string_view unit = rows[figure].unit;
        if (!unit.empty()) {
            values[figure].setText(fmt::format("{:.1f}{}", average[figure], unit));
            continue;
        }
        // Counts of 1 or less, negative ones included, show as 0, because the profiler's own share
        // is a fixed estimate. With the graph hidden, 50.6 draw calls show as 30.
        const double count = std::floor(average[figure] - ownShare(figure));
        values[figure].setText(fmt::format("{:.0f}", count <= 1 && figure != fps ? 0 : count));
    }
}

void Profiler::drawGraph() {
    double longest = 0;
    for (const Sample& sample : history)
        longest = std::max(longest, sample[frameTime] + sample[renderTime] + sample[displayTime]);
    // A multiple of 5 that is above the longest bar and at least 5, so the division below is
    // sound: 17.3 ms gives 3 * 5 + 5 = 20, and 18 ms gives 4 * 5 + 5 = 25.
    const double scale = roundHalfUp(std::floor(longest) / 5) * 5 + 5;
    scaleLabel.setText(fmt::format("{} ms", scale));

    bars.content().clear();
    // Bars are 3 wide in steps of 4, the oldest at -116; the sixtieth stands at 120, still within
    // the half width of 122.5.
    double x = -120;
    for (const Sample& sample : history) {
        x += 4;
        // Positive y is down, so a bar starts at the lower edge and each time is stacked on the
        // one before. On a scale of 20 ms, 5 ms is 40.5 high.
        double bottom = graphSize.height / 2;
        for (const Figure time : {frameTime, renderTime, displayTime}) {
            const double height = sample[time] / scale * graphSize.height;
            bars.content().addRect({x, bottom - height / 2}, {3, height}).setFill(colourOf(time));
            bottom -= height;
        }
    }
    bars.invalidate();
}

// Used for the rows and the bars alike, so the coloured texts serve as the graph's key.
Colour Profiler::colourOf(int figure) const {
    switch (figure) {
    case frameTime: return options.colour2;
    case renderTime: return options.colour1;
    case displayTime: return options.colour3;
    default: return engine::white;
    }
}

} // namespace plotmere
