#pragma once

#include "engine/graphics/node.hpp"

namespace engine {

enum class Align : std::uint8_t { left, centre, right };

/// Larger than any screen, in points: no text is laid out beyond it.
constexpr Size largestTextRoom{8192, 8192};

struct TextOptions {
    std::string_view text;
    Point position;
    /// A resource file; the system's bold font when empty.
    std::string_view font;
    double size = 20;
    /// The width of the box in which the text wraps and is aligned. With 0 the box fits the text.
    double width = 0;
    Align align = Align::centre;
    Colour colour = white;
    /// What is laid out, and so shown, of the text, before scaling.
    Size room = largestTextRoom;
};

/// A box of text, drawn sharp at whatever scale it has on the screen.
class Text : public NodeOf<Text> {
public:
    using NodeOf::NodeOf;

    std::string text() const;
    Text setText(std::string_view text) const;
    Text setFontSize(double size) const;

    int lineCount() const;
    /// Of the longest line, before scaling; `width` is that of the box.
    double textWidth() const;
    /// Lowers the font size until the text takes no more room than this, before scaling, and splits no
    /// word across lines. What does not fit even at the smallest size is left out, from then on.
    Text shrinkToFit(Size room) const;
};

} // namespace engine
