#pragma once

#include "frame/ui/kit.hpp"

#include <string>
#include <string_view>

namespace plotmere {

class MessageBar;

/// A small mark over the city for as long as its saves fail, so that a failure told on the message bar and
/// then pushed off it by other news stays in sight. A tap on it tells the failure on the bar again. It stands
/// under the level ring, clear of every control and of the bar at any shape of the screen. It stands with the
/// top bar: it fades, slides and hides with the bar, but stays while a tool takes the bars' place over the
/// city; what comes over the bars, an overlay screen, one of the scene's pop-ups, the tutorial, an alert or a
/// tool's own controls, comes over it too, drawn above it and taking its taps.
class UnsavedMark {
public:
    /// `topMarks` is the group of the marks that stand with the top bar.
    UnsavedMark(const ui::Kit& kit, const Group& topMarks, MessageBar& messages);
    ~UnsavedMark();
    UnsavedMark(const UnsavedMark&) = delete;
    UnsavedMark& operator=(const UnsavedMark&) = delete;

    /// Shows the mark, or keeps it, with why the saves fail, in the system's words, for a tap to tell.
    void show(std::string reason);
    void hide();
    /// Words the mark, and what a tap tells, in the language chosen since it was shown.
    void rewrite();
    bool isShown() const { return mark.isLive(); }
    /// Where it lies on the screen; empty while it is hidden.
    Bounds bounds() const;
    /// What it says, while it is shown.
    const Text& text() const { return label; }

private:
    void build();
    void layOut() const;

    const ui::Kit& kit;
    MessageBar& messages;
    /// In the group of the top bar's marks.
    const Group layer;
    Group mark;
    Text label;
    std::string reason;
};

/// A failed save as the bar and the mark tell it, in the language now chosen.
std::string describeSaveFailure(const ui::Kit& kit, std::string_view reason);

} // namespace plotmere
