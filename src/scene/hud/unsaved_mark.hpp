#pragma once

#include "frame/ui/kit.hpp"

#include <optional>
#include <string>

namespace plotmere {

class MessageBar;

/// A small mark over the city for as long as its saves fail, so that a failure told on the message bar and
/// then pushed off it by other news stays in sight. A tap on it tells the failure on the bar again. It stands
/// under the level ring, clear of every control and of the bar at any shape of the screen, above the scene's
/// pop-ups and their fireworks; overlay screens and alerts come over it.
class UnsavedMark {
public:
    UnsavedMark(const ui::Kit& kit, MessageBar& messages);
    ~UnsavedMark();
    UnsavedMark(const UnsavedMark&) = delete;
    UnsavedMark& operator=(const UnsavedMark&) = delete;

    /// Shows the mark, or keeps it, with what a tap tells: the failure, as the bar words it.
    void show(std::string failure);
    void hide();
    bool isShown() const { return mark.isLive(); }
    /// Where it lies on the screen; empty while it is hidden.
    Bounds bounds() const;
    /// What it says, while it is shown.
    const Text& text() const { return label; }

private:
    void layOut() const;

    const ui::Kit& kit;
    MessageBar& messages;
    /// Above what the scene shows, pop-ups and fireworks included.
    const Group layer;
    Group mark;
    Text label;
    std::string told;
};

} // namespace plotmere
