/*
 * Finds a button by the picture it shows and taps the place where it was found. The search walks
 * down the display tree, first through the pop-ups in the world and then through the bars, and
 * passes over branches that cannot be seen. The tap goes in as a touch through the driver, not as
 * a call on the button.
 */
#include "drive/icons.hpp"

#include "app/city_game.hpp"
#include "drive/driver.hpp"

#include <stdexcept>

namespace drive {
namespace {

std::optional<Point> findPicture(const engine::Node& node, const engine::Picture& picture) {
    // Tested before the children, so a hidden or fully transparent group rules out everything
    // inside it.
    if (!node.isVisible() || node.alpha() == 0)
        return std::nullopt;
    const engine::Group group = node.asGroup();
    if (!group)
        return engine::Image(node).picture() == picture ? std::optional(node.localToContent()) : std::nullopt;
    // The loop does not stop at the first match: later children lie above earlier ones, so the
    // last match is the one to keep.
    std::optional<Point> topmost;
    for (const engine::Node& child : group.children())
        if (const auto found = findPicture(child, picture))
            topmost = found;
    return topmost;
}

} // namespace

std::optional<Point> findIcon(Driver& driver, plotmere::Icon icon) {
    const plotmere::WorldLayers& layers = driver.city().world.layers;
    const engine::Picture picture = iconPicture(driver.game.base.kit, icon);
    const std::optional<Point> inWorld = findPicture(layers.overlayUIDisplayGroup, picture);
    return inWorld ? inWorld : findPicture(layers.uiDisplayGroup, picture);
}

void tapIcon(Driver& driver, plotmere::Icon icon) {
    const std::optional<Point> found = findIcon(driver, icon);
    if (!found)
        throw std::runtime_error("no button shows icon " + std::to_string(static_cast<int>(icon)));
    driver.tap(*found);
}

} // namespace drive
