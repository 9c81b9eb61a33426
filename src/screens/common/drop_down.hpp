#pragma once

#include "frame/ui/kit.hpp"

namespace plotmere {

struct DropDownOptions {
    /// Of the field, which is 220 by 35.
    Point centre;
    /// Already translated.
    std::vector<std::string> choices;
    std::size_t chosen = 0;
    double fontSize = 14;
    /// Of the chosen text's box, from the field's centre.
    double labelX = 20;
    double labelWidth = 160;
    /// Also for the choice that already held. Given the choice that holds when the delay ends. It may remove
    /// the drop-down.
    std::function<void(std::size_t choice)> onChosen;
    Millis delayAfterChoice = 1ms;
    Millis dismissFade = 50ms;
    /// True at any touch on the field, false again 500 ms after the list has gone: what lies beneath the list
    /// can ignore the taps in between.
    std::function<void(bool isBusy)> onBusy;
};

/// A field that opens a list of choices over everything else in `parent`, as a touch on it begins. The list
/// goes as soon as a touch on it begins, so the tap that follows reaches what lies beneath.
Group addDropDown(const ui::Kit& kit, const Group& parent, DropDownOptions options);

/// What a drop-down shows, for a screen made afresh for a new window shape to show it again.
struct DropDownState {
    std::size_t chosen;
    bool isOpen;
};

/// Of those shown within `root`, in the order in which they are drawn.
std::vector<DropDownState> dropDownsWithin(const Group& root);
/// Gives those shown within `root`, in their order, the choices and the lists of `states`. One that has
/// another choice tells its `onChosen` at once.
void restoreDropDowns(const Group& root, std::span<const DropDownState> states);

} // namespace plotmere
