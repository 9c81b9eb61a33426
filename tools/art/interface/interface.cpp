#include "art/interface/interface.hpp"

#include "art/world/world.hpp"

#include <array>

namespace art {
namespace {

constexpr std::array themes{
    addFallbackFrame,
    addControlFrames,
    addWorldFrames,
};

Plan atlasPlan() {
    Atlas atlas;
    for (const auto addTheme : themes)
        addTheme(atlas);
    return atlas.plan("images/ui", {"interface", "world"});
}

} // namespace

Jobs interfaceJobs() {
    return {
        {"ui", "interface", atlasPlan},
        paintedJob("controls", "interface", "interface", controlPictures),
        paintedJob("logo", "interface", "interface", logoPictures),
    };
}

} // namespace art
