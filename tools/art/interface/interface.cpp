/*
 * Gathers the interface's pictures into jobs: one fills the atlas through the theme functions, and
 * nine more hand a picture function each to paintedJob.
 */
#include "art/interface/interface.hpp"

#include "art/world/world.hpp"

#include <array>

namespace art {
namespace {

// A theme that isn't listed here adds no frames. The entries must share one signature, since the
// array's element type is deduced from them.
constexpr std::array themes{
    addFallbackFrame, addControlFrames,  addBuildingScreenFrames, addHudFrames,        addMazeFrames,
    addOnlineFrames,  addSettingsFrames, addEditingFrames,        addStatisticsFrames, addWorldFrames,
};

Plan atlasPlan() {
    Atlas atlas;
    for (const auto addTheme : themes)
        addTheme(atlas);
    // The themes have to run first, as the plan is made from the atlas they filled.
    return atlas.plan("images/ui", {"interface", "world"});
}

} // namespace

Jobs interfaceJobs() {
    return {
        {"ui", "interface", atlasPlan},
        paintedJob("chess", "interface", "interface", chessPictures),
        paintedJob("exchange", "interface", "interface", exchangePictures),
        paintedJob("maze", "interface", "interface", mazePictures),
        paintedJob("mazelevels", "interface", "interface", mazeLevels),
        paintedJob("controls", "interface", "interface", controlPictures),
        paintedJob("editing", "interface", "interface", editingPictures),
        paintedJob("hud", "interface", "interface", hudPictures),
        paintedJob("tutorial", "interface", "interface", tutorialPictures),
        paintedJob("logo", "interface", "interface", logoPictures),
    };
}

} // namespace art
