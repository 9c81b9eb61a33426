/*
 * Builds buttons, switches and fitted texts, and groups that cancel the world's scale. What has to
 * follow changing data goes through keepUpdated(), whose closures hold copies of the handles and
 * conditions they need, since the builder has returned long before the later frames.
 */
#include "scene/editing/display/controls.hpp"

#include "frame/ui/effects.hpp"
#include "frame/ui/texts.hpp"
#include "render/world/world_layers.hpp"

namespace plotmere {

Image addToolButton(const ui::Kit& kit, const Group& parent, Icon icon, Point position, Action action,
                    Condition isEnabled) {
    // The handler copies `isEnabled`, because the updater below takes the original by move.
    const Image button =
        addIcon(kit, parent, icon, position).onTouchEnded([action = std::move(action), isEnabled] {
            // Greying is only a look, so the press has to ask the condition itself.
            if (!isEnabled || isEnabled())
                action();
        });
    if (isEnabled)
        keepUpdated(button, [button, isEnabled = std::move(isEnabled)] {
            if (isEnabled())
                button.clearEffect();
            else
                button.setEffect(effects::grayscale());
        });
    return button;
}

void addSwitch(const ui::Kit& kit, const Group& parent, Point left, double width, std::string_view key,
               const Condition& isOn, Action toggle) {
    constexpr double boxWidth = 36;
    const Group group = parent.addGroup(left).onTouchEnded(std::move(toggle));
    // Unseen but hit-testable, this makes the whole width take touches, gaps included.
    group.addRect({width / 2, 0}, {width, 34}).setVisible(false).setHitTestable(true);
    // At a scale of 0.45 a frame 80 wide takes up 36, which is `boxWidth`.
    const Sprite box = group.addSprite(kit.display.textures().gridSheet("images/settings.png", 80, 70))
                           .setX(boxWidth / 2)
                           .setScale(0.45);
    keepUpdated(box, [=] { box.setFrame(isOn() ? 1 : 2); });
    group
        .addText({.text = kit.translate(key), .font = kit.textFont(), .size = 17, .colour = theme::UIColour3})
        .shrinkToFit({width - boxWidth - 4, 30})
        .setAnchor(0, 0.5)
        .setX(boxWidth);
}

Text addFittedText(const ui::Kit& kit, const Group& parent, Point centre, std::string_view text, double size,
                   Size room, Colour colour) {
    const Text label = ui::addTextNoWidth(kit, parent, centre, text, size, colour);
    // The width limit counts in the label's own units: at a scale of 0.5, a room of 100 allows
    // 200.
    return label.shrinkToFit({room.width / label.xScale(), room.height});
}

void keepUpdated(const Node& node, const Action& update) {
    update();
    node.scope().everyLateFrame(update);
}

Group addUprightGroup(const WorldLayers& layers, const Group& parent, Point position) {
    const Group group = parent.addGroup(position);
    keepUpdated(group, [group, world = layers.masterDisplayGroup] {
        group.setScale(1 / world.xScale(), 1 / world.yScale());
    });
    return group;
}

} // namespace plotmere
