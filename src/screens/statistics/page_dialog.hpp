#pragma once

#include "screens/statistics/page.hpp"

namespace plotmere::stats {

/// Opens a pop-up again, as it stands, over the same page of a screen made afresh for a new window shape.
using Reopening = std::function<void(const Page&)>;

/// Marks `popup`, over a page, as one that a screen made afresh opens again: `standing` tells, when it is
/// asked, how to open it as it then stands. Once it is going, it is let go.
void keepOpen(const Group& popup, std::function<Reopening()> standing);
void letGo(const Group& popup);
/// That of the pop-up kept open within `screen`, unless there is none.
std::optional<Reopening> standingWithin(const Group& screen);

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
