#pragma once

#include "frame/core/map_constants.hpp"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace plotmere {

/// The open tool.
enum class UiMode : std::uint8_t {
    none,
    building, ///< a new building is being placed
    move,
    remove, ///< buildings are being chosen for deletion
    warehouse,
    road,
    road2, ///< dirt road
    path,
    monorail,
    railway,
    subway,
    water,
    roadTunnel,
    railwayTunnel,
    overpass,
    roadUpgrade,
    texture,
    trees,
    bulldoze,
    heatmap, ///< the grid view
};

enum class TouchMode : std::uint8_t { none, move };

/// What the eye tool shows, in the order in which its button steps through them.
enum class EyeCategory : std::uint8_t {
    all,
    residential,
    commercial,
    industrial,
    community,
    sports,
    utilities,
    decorations,
    transport,
    military,
    farming,
    special,
};

/// What drawing must know of the player's doings. The city scene and its tools write it.
struct ViewState {
    UiMode uiMode = UiMode::none;
    /// The upgrade kind of `roadUpgrade` and the ground type of `texture`.
    int uiModeNumber = 0;
    /// `move` while the map is panned or pinched, and for a moment after.
    TouchMode touchMode = TouchMode::none;
    /// The tiles under the network tools' reach marks. Trees on them are hidden as they come into view.
    std::vector<TilePos> highlightedTiles;

    bool eyeToolView = false;
    EyeCategory eyeToolView_Show = EyeCategory::all;
    bool gridView = false;
    /// The opacity of buildings drawn from now on.
    double buildingAlpha = 1;

    /// The eye tool or the grid view is on; both show a still city.
    bool isInspecting() const { return eyeToolView || gridView; }
    /// "" in normal play, else such as "road2", "delete" or "texture12".
    std::string uiModeName() const;
};

/// A translation key.
std::string_view nameOf(EyeCategory category);

/// Whether overpasses and their lights are dimmed, so that the tool's work beneath them can be seen.
constexpr bool dimsOverpasses(UiMode mode) {
    using enum UiMode;
    return mode == road || mode == road2 || mode == roadTunnel || mode == roadUpgrade || mode == path ||
           mode == monorail || mode == railway;
}

} // namespace plotmere
