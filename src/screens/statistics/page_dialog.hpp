#pragma once

#include "screens/statistics/page.hpp"

namespace plotmere::stats {

/// Opens a dialog again, as it stands, over the same page of a screen made afresh for a new window shape.
using Reopening = std::function<void(const Page&)>;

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

    /// `standing` tells, when it is asked, how to open the dialog again as it then stands.
    void reopensAs(std::function<Reopening()> standing) const;
    /// That of the dialog up over `screen`, unless it has none or is closing.
    static std::optional<Reopening> standingOver(const Group& screen);
};

} // namespace plotmere::stats
