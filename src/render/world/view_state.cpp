/*
 * Turns the open tool and the eye tool's category into text by using the enum value as an index
 * into a table of names.
 */
#include "render/world/view_state.hpp"

#include <array>

namespace plotmere {

std::string ViewState::uiModeName() const {
    constexpr auto names = std::to_array<std::string_view>(
        {"",         "building",    "move",    "delete", "warehouse", "road",       "road2",
         "path",     "monorail",    "railway", "subway", "water",     "roadTunnel", "railwayTunnel",
         "overpass", "roadUpgrade", "texture", "trees",  "bulldoze",  "heatmap"});
    // Catches a missing or surplus name, but not a wrong order: a new mode needs its name at the
    // same place as in the enum. The names can differ from the enumerators, as `remove` gives
    // "delete".
    static_assert(names.size() == static_cast<std::size_t>(UiMode::heatmap) + 1);
    const bool isNumbered = uiMode == UiMode::roadUpgrade || uiMode == UiMode::texture;
    return std::string(names[static_cast<std::size_t>(uiMode)]) +
           (isNumbered ? std::to_string(uiModeNumber) : "");
}

std::string_view nameOf(EyeCategory category) {
    constexpr auto names = std::to_array<std::string_view>({"all", "residential", "commercial", "industrial",
                                                            "community", "sports", "utilities", "decorations",
                                                            "transport", "military", "farming", "special"});
    static_assert(names.size() == static_cast<std::size_t>(EyeCategory::special) + 1);
    return names[static_cast<std::size_t>(category)];
}

} // namespace plotmere
