#pragma once

#include "frame/ui/kit.hpp"

namespace plotmere::stats {

/// A panel with a close icon in the middle of the dimmed screen; its origin is its centre. It fades in.
class PageDialog : public engine::NodeOf<PageDialog> {
public:
    using NodeOf::NodeOf;
    /// Only its close icon dismisses it.
    PageDialog(const ui::Kit& kit, const Group& screen, Size size, Millis fade = 150ms);
    /// With a title (a translation key) and a CLOSE button; a touch anywhere dismisses it.
    static PageDialog notice(const ui::Kit& kit, const Group& screen, Size size, std::string_view title,
                             Millis fade = 150ms);

    /// True only the first time, so that a double tap acts once.
    bool close() const;
};

} // namespace plotmere::stats
