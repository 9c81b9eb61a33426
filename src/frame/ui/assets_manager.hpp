#pragma once

#include "frame/ui/display_types.hpp"

namespace engine {
class Log;
}

namespace plotmere {

/// The game's small pictures, by frame name.
class AssetsManager {
public:
    AssetsManager(engine::Display& display, const engine::Log& log) : display(display), log(log) {}

    /// Loads the packs. Of two frames with one name, that of the later pack holds.
    void init();

    /// At the origin of `parent`. An unknown name is reported and gives the frame "tmp" at its own size.
    Image getImage(const Group& parent, std::string_view frameName, std::optional<Size> size = {}) const;
    /// Off the stage, at its natural size.

    /// For showing in an image that exists. An unknown name is reported and gives the frame "tmp".
    Picture picture(std::string_view frameName) const;
    bool has(std::string_view frameName) const { return frames.contains(frameName); }

private:
    Picture find(std::string_view frameName, std::string_view warning) const;

    engine::Display& display;
    const engine::Log& log;
    std::map<std::string, Picture, std::less<>> frames;
};

} // namespace plotmere
