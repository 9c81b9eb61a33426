#pragma once

#include "frame/ui/display_types.hpp"
#include "render/world/view_state.hpp"

namespace plotmere {

struct EditingNeeds;

/// Shows the buildings by category. It is no mode: the city can be panned, tapped and edited under it.
class EyeTool {
public:
    explicit EyeTool(const EditingNeeds& use) : use(use) {}
    ~EyeTool() { eyeToolLegendOverlay.remove(); }

    void step();
    void turnOff();
    void refresh();

private:
    /// No category turns the view off. The plain mode's view of all categories has no label.
    /// `animateLegend`: the legend fades in, as it does when the button brings it.
    void showEyeToolCategory(std::optional<EyeCategory> category, bool isLabelled = true,
                             bool animateLegend = false);
    void showEyeToolLegend(bool animate);

    const EditingNeeds& use;
    /// Where the enhanced mode's cycle stands; the legend's rows do not move it.
    std::optional<EyeCategory> stepped;
    bool showsLabel = false;
    Group eyeToolLegendOverlay;
};

} // namespace plotmere
