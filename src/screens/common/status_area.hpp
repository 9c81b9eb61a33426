#pragma once

#include "frame/ui/kit.hpp"

namespace plotmere {

/// The turning ring that stands in for something on its way.
Image addSpinner(const ui::Kit& kit, const Group& parent);

/// The middle of a screen that waits for the data server: it says "loading", or that nothing came.
class StatusArea {
public:
    StatusArea(const ui::Kit& kit, const Group& parent);

    void showLoading();
    /// Does nothing when nothing is shown.
    void hide(bool nothingFound = false);
    /// At once, and without a notice.
    void clear() { shown.remove(); }

private:
    const ui::Kit& kit;
    Group slot;
    Group shown;
};

} // namespace plotmere
