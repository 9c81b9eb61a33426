#pragma once

#include "city/networks/span_tool.hpp"
#include "scene/editing/rules/reach.hpp"
#include "scene/editing/tools/map_tool.hpp"

namespace plotmere {

struct NetworkTraits;

/// Roads, dirt roads, paths, monorail, railway and subway. A tap lays or removes one tile, and a tap in line
/// with the last one lays all that lies between.
class LineTool final : public MapTool {
public:
    LineTool(Workbench& use, UiMode mode);

private:
    void addControls(const Group& group) override;
    void tap(TilePos tile) override;
    void resumeCity() override;
    void layLine(TilePos from, TilePos to);
    void commit();

    const NetworkTraits& network;
    const Surface surface;
    std::vector<ReachMark> marks;
};

/// Tunnels and overpasses, one after another: each has its own YES and NO in the world.
class SpanningTool final : public MapTool {
public:
    SpanningTool(Workbench& use, UiMode mode);

private:
    void addControls(const Group& group) override;
    void tap(TilePos tile) override;
    void cancel() override;
    void resumeCity() override;
    void showPreview();
    void addCourseMarker(const Group& course, TilePos at, Axis axis, bool isRed) const;
    void tintLine(TileArea line, bool isRed) const;

    const NetworkTraits& network;
    const std::unique_ptr<SpanTool> span;
    const Group uiOverlay;
    std::optional<TileArea> redLine;
};

} // namespace plotmere
