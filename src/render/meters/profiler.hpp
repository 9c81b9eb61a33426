#pragma once

#include "engine/graphics/canvas.hpp"

#include <array>
#include <deque>

namespace engine {
class Clock;
}

namespace plotmere {

struct ProfilerOptions {
    /// Samples to an average.
    int frames = 30;
    /// Of the render, frame and display times.
    engine::Colour colour1{1, 0.2, 0.2};
    engine::Colour colour2{1, 0.6, 0.2};
    engine::Colour colour3{0.1, 0.8, 1};
    /// Of the graph.
    double alpha = 1;
    bool hideGraph = false;
};

/// For developers: a panel with the times, memory and draw counts of recent frames, and a graph of the times.
class Profiler {
public:
    Profiler(const engine::Group& parent, const engine::Clock& clock, const ProfilerOptions& options = {});
    ~Profiler() { group.remove(); }

    /// Its origin is the middle of the panel's left edge.
    const engine::Group group;

    void showGraph(bool show);
    bool isGraphShown() const { return showsGraph; }

private:
    enum Figure {
        fps,
        textureMemory,
        heapMemory,
        frameTime,
        renderTime,
        displayTime,
        triangles,
        textureBinds,
        drawCalls,
        figureCount
    };
    using Sample = std::array<double, figureCount>;

    void addRows();
    void takeSample();
    double ownShare(int figure) const;
    void showAverage(const Sample& average) const;
    void drawGraph();
    engine::Colour colourOf(int figure) const;

    const engine::Clock& clock;
    ProfilerOptions options;
    engine::Node panel;
    std::array<engine::Text, figureCount> values;
    engine::Group graph;
    engine::Text scaleLabel;
    engine::Canvas bars;
    bool showsGraph = false;

    engine::Millis stepStart{};
    Sample sum{};
    int samples = 0;
    std::deque<Sample> history;
};

} // namespace plotmere
