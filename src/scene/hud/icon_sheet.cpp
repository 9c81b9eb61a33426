/*
 * Cuts button pictures from one sheet of icons and gives controls their tap handling.
 */
#include "scene/hud/icon_sheet.hpp"

#include "engine/graphics/textures.hpp"
#include "engine/input/events.hpp"

namespace plotmere {

engine::Sheet loadIconSheet(const ui::Kit& kit) {
    return kit.display.textures().gridSheet("images/icons.png", 120, 120, 42);
}

Picture iconPicture(const ui::Kit& kit, Icon icon) {
    const engine::Sheet sheet = loadIconSheet(kit);
    // If the sheet could not be had, the caller gets an empty picture.
    return sheet ? sheet->frame(static_cast<int>(icon)) : Picture();
}

Image addIcon(const ui::Kit& kit, const Group& parent, Icon icon, Point position, double size) {
    return parent.addImage(iconPicture(kit, icon), Size{size, size}).setPosition(position);
}

void onControlTap(const Node& control, std::function<void(const TouchEvent&)> action) {
    // The finger lives in the handler itself, so each control follows its own touch between
    // events.
    control.onTouch([control, action = std::move(action),
                     finger = std::optional<int>()](const TouchEvent& event) mutable {
        if (event.phase == TouchPhase::began) {
            finger = event.id;
            control.takeFocus(event.id);
        }
        if (finger != event.id)
            return false;
        if (event.isOver()) {
            // The touch is let go before the action runs, and also when it was cancelled or ended
            // outside, where no action follows.
            finger.reset();
            control.releaseFocus();
            if (event.phase == TouchPhase::ended && control.contentBounds().contains(event.position))
                action(event);
        }
        return true;
    });
}

} // namespace plotmere
