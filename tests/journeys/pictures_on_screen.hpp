#pragma once

#include "drive/driver.hpp"

namespace journeys {

/// Around the shown objects under `node` that `isWanted` picks, on the screen, bottom to top.
inline std::vector<engine::Bounds> findShown(const engine::Node& node,
                                             const std::function<bool(const engine::Node&)>& isWanted) {
    std::vector<engine::Bounds> found;
    if (!node.isVisible() || node.alpha() == 0)
        return found;
    if (isWanted(node))
        found.push_back(node.contentBounds());
    for (const engine::Node& child : node.asGroup().children())
        std::ranges::copy(findShown(child, isWanted), std::back_inserter(found));
    return found;
}

/// Around the shown images of a picture, on the screen, bottom to top.
inline std::vector<engine::Bounds> findPictureBounds(const engine::Node& node,
                                                     const engine::Picture& picture) {
    return findShown(node,
                     [&](const engine::Node& shown) { return engine::Image(shown).picture() == picture; });
}

/// Where the shown images of a picture are, bottom to top: for controls that have no text.
inline std::vector<engine::Point> findPictures(const engine::Node& node, const engine::Picture& picture) {
    std::vector<engine::Point> found;
    for (const engine::Bounds& bounds : findPictureBounds(node, picture))
        found.push_back(bounds.centre());
    return found;
}

/// The topmost of them.
inline std::optional<engine::Point> findPicture(const engine::Node& node, const engine::Picture& picture) {
    const std::vector<engine::Point> found = findPictures(node, picture);
    return found.empty() ? std::nullopt : std::optional(found.back());
}

inline std::vector<engine::Point> findFrames(drive::Driver& game, std::string_view frameName) {
    return findPictures(game.machine.display.root(), game.game.base.assetsManager.picture(frameName));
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
