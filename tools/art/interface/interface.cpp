#include "art/interface/interface.hpp"

#include <array>

namespace art {
namespace {

constexpr std::array themes{
    addFallbackFrame,
};

Plan atlasPlan() {
    Atlas atlas;
    for (const auto addTheme : themes)
        addTheme(atlas);
    return atlas.plan("images/ui", {"interface"});
}

} // namespace

Jobs interfaceJobs() {
    return {
        {"ui", "interface", atlasPlan},
    };
}

} // namespace art
