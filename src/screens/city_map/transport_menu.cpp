/*
 * Draws a button that drops down a panel with a switch for each transport layer, and holds the
 * state of the switches. A tap on a row flips one bit, redraws that row's toggle and passes the
 * whole set to the owner's callback. A screen lock beneath the panel closes it, and a timer
 * started then tells the owner that the menu has just closed.
 */
#include "screens/city_map/transport_menu.hpp"

#include "engine/graphics/textures.hpp"
#include "frame/ui/panels.hpp"
#include "screens/common/buildings/widgets.hpp"

namespace plotmere {
namespace {

constexpr double width = 220;
constexpr double rowHeight = 35;

} // namespace

TransportMenu::TransportMenu(const ui::Kit& kit, const Group& parent, Point topLeft, LayerSwitches switches,
                             OnChange onChange)
    : kit(kit), group(parent.addGroup(topLeft)), onChange(std::move(onChange)), switches(switches) {
    const Group button = group.addGroup({width / 2, rowHeight / 2});
    button.addRoundedRect({}, {width, rowHeight}, 10).setFill(theme::UIColour4.withAlpha(0.5));
    kit.getImage(button, "dropdownarrow", {-85, 0}, Size{40, 40});
    cards::addLabel(kit, button, {15, 0}, kit.translate("transportation"),
                    {.size = 14, .align = Align::centre, .room = 160});
    cards::onTouchDown(button, [this] { open(); });
}

void TransportMenu::open() {
    // A list closed a moment ago may still be fading, so it goes before a new one is made.
    list.remove();
    list = group.addGroup();
    ui::createScreenLock(kit, list, 0, [this](const TouchEvent& event) {
        if (event.phase == TouchPhase::began)
            close();
    });
    const double height = rowHeight * layerLooks.size() + 10;
    list.addRoundedRect({width / 2, height / 2}, {width, height}, 10).setFill(theme::UIFill);
    // Touches fall through the panel and its close icon to the lock.
    kit.getImage(list, "close", {width - 20, 22}, Size{40, 40}).setFill(Colour::grey(0.3));
    // The index doubles as the layer, so `layerLooks` must keep the order of the enum. Row centres
    // run from 22.5 to 267.5 in a panel 290 high.
    for (std::size_t index = 0; index < layerLooks.size(); ++index)
        addRow(static_cast<TransportLayer>(index), 5 + (static_cast<double>(index) + 0.5) * rowHeight);
    list.setAlpha(0).to(100ms).alpha(1);
}

void TransportMenu::addRow(TransportLayer layer, double y) {
    const LayerLook& look = layerLooks[indexOf(layer)];
    const Group row = list.addGroup({0, y});
    const Sprite toggle = row.addSprite(kit.display.textures().gridSheet("images/settings.png", 80, 70));
    const auto showSwitch = [this, toggle, layer] { toggle.setFrame(switches[indexOf(layer)] ? 1 : 2); };
    toggle.setX(22).setScale(0.45);
    showSwitch();
    row.addRoundedRect({55, 0}, {20, 20}, 3).setFill(look.colour.withAlpha(0.8));
    cards::addLabel(kit, row, {74, 0}, kit.translate(look.name),
                    {.size = 14, .colour = Colour::grey(0.2), .room = 105});

    // Ends at 180 of the panel's 220, which leaves the close icon, from 180 to 220, to the lock.
    cards::onTouchDown(cards::addHitArea(row, {0, -rowHeight / 2, 180, rowHeight / 2}),
                       [this, layer, showSwitch] {
                           // Flipped first, as both the toggle and the callback read the new
                           // state.
                           switches.flip(indexOf(layer));
                           showSwitch();
                           onChange(switches, switches[indexOf(layer)] ? std::optional(layer) : std::nullopt);
                       });
}

void TransportMenu::close() {
    // The fade in from `open` may still be running and would work against this one.
    list.cancelTweens();
    list.to(100ms).alpha(0).removeAtEnd();
    // The task does nothing when it ends; it is kept for being active. It outlasts the 100ms fade,
    // so `isOpen` stays false while the list goes.
    closing = group.scope().after(500ms, [] {});
}

} // namespace plotmere
