#pragma once

#include "render/world/view_state.hpp"
#include "scene/editing/display/controls.hpp"

namespace plotmere {

/// The bar of an open tool along the bottom of the screen: a hint, a help button and the tool's controls.
/// It is needed only while the controls are added; what it makes belongs to `parent`.
class ModeBar {
public:
    /// `parent` has the screen's coordinates.
    ModeBar(const ui::Kit& kit, const Group& parent, UiMode mode);

    /// From the right end leftwards.
    Image addButton(Icon icon, Action action, Condition isEnabled = {});
    void addYesNo(Action yes, Action no, Condition canConfirm = {});

    struct Switch {
        std::string_view key;
        Condition isOn;
        Action toggle;
    };
    void addSwitchAtLeft(const Switch& entry);
    /// A row under the hint. Add the buttons first.
    void addSwitches(const std::vector<Switch>& switches);
    /// A line with a warning sign under the hint.
    void addRequirement(std::string_view key);

    /// A tab above the middle of the bar, which shows only while it has a text. The text comes translated.
    void addCost(const std::function<std::string()>& text, const Condition& isTooDear = {});

private:
    Bounds freeRoom() const;
    void placeHint();
    void raiseHint();

    const ui::Kit& kit;
    UiMode mode;
    /// Its origin is the bar's centre.
    Group modeBar;
    Text hint;
    double usedLeft = theme::iconSize;
    double usedRight = 0;
    bool hasSecondLine = false;
};

/// A dark strip along the top of the screen for a tool's palette. Its origin is the strip's centre.
Group addPaletteStrip(const ui::Kit& kit, const Group& parent);
/// The bar under the chosen entry of a palette.
Shape addChoiceMarker(const Group& parent, double y, double width);

} // namespace plotmere
