#pragma once

#include "scene/hud/icon_sheet.hpp"

// The tools' buttons and switches. They keep no state: each frame they show what their tool's data say.
namespace plotmere {

class WorldLayers;

using Action = std::function<void()>;
using Condition = std::function<bool()>;

/// Grey and without effect while `isEnabled`, if given, is false.
Image addToolButton(const ui::Kit& kit, const Group& parent, Icon icon, Point position, Action action,
                    Condition isEnabled = {});

/// A tick box with its label to the right of it, `width` in all. `key` is translated here.
void addSwitch(const ui::Kit& kit, const Group& parent, Point left, double width, std::string_view key,
               const Condition& isOn, Action toggle);

/// In the heading font, made smaller if it would take more room than this. The text comes translated.
Text addFittedText(const ui::Kit& kit, const Group& parent, Point centre, std::string_view text, double size,
                   Size room, Colour colour = theme::UIColour3);

/// Runs `update` now, and again late in every frame for as long as the object is there.
void keepUpdated(const Node& node, const Action& update);

/// A group within the world whose content stands upright and keeps its size on the screen at any zoom.
Group addUprightGroup(const WorldLayers& layers, const Group& parent, Point position = {});

} // namespace plotmere
