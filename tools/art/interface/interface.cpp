#include "art/interface/interface.hpp"

#include "art/world/world.hpp"

#include <array>

namespace art {
namespace {

constexpr std::array themes{
    addFallbackFrame,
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
    };
}

} // namespace art
