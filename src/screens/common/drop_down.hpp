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
    /// Also for the choice that already held. It may remove the drop-down.
    std::function<void(std::size_t choice)> onChosen;
};

/// A field that opens a list of choices over everything else in `parent`. The touch that chooses, or that
/// dismisses the list, reaches nothing beneath it.
Group addDropDown(const ui::Kit& kit, const Group& parent, DropDownOptions options);

} // namespace plotmere
