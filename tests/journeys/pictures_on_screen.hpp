#pragma once

#include "drive/driver.hpp"

namespace journeys {

/// Where the topmost shown image of a picture is: for controls that have no text.
inline std::optional<engine::Point> findPicture(const engine::Node& node, const engine::Picture& picture) {
    if (!node.isVisible() || node.alpha() == 0)
        return std::nullopt;
    const std::vector<engine::Node> children = node.asGroup().children();
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        if (const auto found = findPicture(*child, picture))
            return found;
    return engine::Image(node).picture() == picture ? std::optional(node.contentBounds().centre())
                                                    : std::nullopt;
}

/// Taps it, and gives what that opens time to come up.
inline void tapPicture(drive::Driver& game, const engine::Picture& picture) {
    game.tap(findPicture(game.machine.display.root(), picture).value());
    game.wait(400ms);
}

inline void tapFrame(drive::Driver& game, std::string_view frameName) {
    tapPicture(game, game.game.base.assetsManager.picture(frameName));
}

} // namespace journeys
