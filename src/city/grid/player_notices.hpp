#pragma once

#include "frame/core/map_constants.hpp"

#include <string_view>

namespace plotmere {

/// What the rules of the map let the player hear and read; by itself it stays silent.
class PlayerNotices {
public:
    virtual ~PlayerNotices() = default;

    virtual void playPlaceSound() {}
    virtual void playCollectSound() {}

    /// Floats a finished text up from a tile.
    virtual void animateText(std::string_view /*text*/, TilePos) {}
    /// The same for a tool's refusal, which is given as a translation key.
    virtual void showRefusal(std::string_view /*key*/, TilePos) {}

    /// Each true adds an icon; false hides them all.
    virtual void showSaveIcon(bool /*show*/) {}
};

} // namespace plotmere
