#pragma once

#include "frame/ui/kit.hpp"

namespace plotmere::stats {

/// A panel with a close icon in the middle of the dimmed screen; its origin is its centre. It fades in.
class PageDialog : public engine::NodeOf<PageDialog> {
public:
    enum class Dismissal {
        closeIcon,
        /// On the panel too.
        anyTouch,
        /// The panel keeps its touches; the dimmed screen around it, the close icon and CLOSE dismiss it.
        outsidePanel,
    };

    using NodeOf::NodeOf;
    PageDialog(const ui::Kit& kit, const Group& screen, Size size, Millis fade = 150ms,
               Dismissal dismissal = Dismissal::closeIcon);
    /// With a title (a translation key) and a CLOSE button.
    static PageDialog notice(const ui::Kit& kit, const Group& screen, Size size, std::string_view title,
                             Millis fade = 150ms, Dismissal dismissal = Dismissal::anyTouch);

    /// True only the first time, so that a double tap acts once.
    bool close() const;
};

} // namespace plotmere::stats
