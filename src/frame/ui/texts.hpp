#pragma once

#include "frame/ui/kit.hpp"

namespace plotmere::ui {

enum class TextAnchor : std::uint8_t { centre, top, bottom };

struct TextStyle {
    double size = 16;
    Colour colour = engine::white;
    /// Of the box, before the heading font's stretch; 0 keeps the text on one line.
    double width = 600;
    /// Left or right makes the text's x that edge of the box.
    Align align = Align::centre;
    TextAnchor anchor = TextAnchor::centre;
    /// The language's body font when empty.
    std::string_view font;
    /// What is laid out, and so shown, of the text, before the heading font's stretch.
    Size room = engine::largestTextRoom;
};

/// Sets the heading font up to be stretched. Once, before any text is made.
void prepareFonts(engine::Display& display);

/// A text that is already translated. The heading font is stretched across, more so in English, and is
/// smaller in Japanese and Korean.
Text addText(const Kit& kit, const Group& group, Point position, std::string_view text,
             const TextStyle& style = {});

/// One line in the heading font, centred on the position.
Text addTextNoWidth(const Kit& kit, const Group& group, Point position, std::string_view text, double size,
                    Colour colour = engine::white);

/// How much wider than its box a text in the heading font is drawn.
double headingStretch(const Language& language);

/// A text's width after its stretch.
inline double scaledWidth(const Text& text) {
    return text.width() * text.xScale();
}

/// A text with a shadow under it.
struct ShadowedText {
    ShadowedText() = default;
    ShadowedText(const Group& group, engine::TextOptions options, Point shadowOffset, Colour shadowColour);

    void setText(std::string_view content) const {
        shadow.setText(content);
        text.setText(content);
    }

    Text shadow;
    Text text;
};

struct NumberLabelOptions {
    Group parent;
    Point position;
    /// The label is drawn half as wide again.
    double width = 0;
    std::string_view font = theme::headingFont;
    double fontSize = 20;
    Align align = Align::centre;
    bool shadow = false;
    std::optional<double> value;
    /// Up to this the number is shown in full digits, zero included. Without it, it is always shortened.
    std::optional<double> max;
    std::string suffix;
};

/// A widened label that shows a number.
class NumberLabel : public engine::NodeOf<NumberLabel> {
public:
    using NodeOf::NodeOf;

    void setText(double value) const;
    /// The last value set; 0 before the first.
    double getNumber() const;
    Text label() const;
};

NumberLabel newText(const Kit& kit, const NumberLabelOptions& options);

} // namespace plotmere::ui
