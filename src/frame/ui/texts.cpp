/*
 * Adds texts to a group and stretches them across afterwards, so a box's shift has to count the
 * stretch as well as the width. A number label keeps its state attached to its own group, where
 * its methods look it up; a handle without that state ignores new values and reads as 0.
 * prepareFonts has to run before the first text is made.
 */
#include "frame/ui/texts.hpp"

#include "engine/graphics/fonts.hpp"

namespace plotmere::ui {
namespace {

constexpr double labelStretch = 1.5;

// Takes off a fixed 6, so a heading in a cjk script needs a size above 6.
double headingSize(const Language& language, double size) {
    return language.script() == Script::cjk ? size - 6 : size;
}

/// Which way a box moves so that its aligned edge, not its centre, is at its x.
double sideOf(Align align) {
    return align == Align::left ? 1 : align == Align::right ? -1 : 0;
}

// Lives on the label's group. The language is held by reference and has to outlive that group.
struct LabelState {
    const Language& language;
    std::optional<double> max;
    std::string suffix;
    Text shadow;
    Text label;
    double value = 0;
};

} // namespace

void prepareFonts(engine::Display& display) {
    // Narrowed so that the stretch which every heading gets brings it to a natural width.
    display.fonts().setProportions(theme::headingFont, {.size = 0.86, .width = 0.78});
}

double headingStretch(const Language& language) {
    return language.isEnglish() ? 1.4 : 1.2;
}

Text addText(const Kit& kit, const Group& group, Point position, std::string_view text,
             const TextStyle& style) {
    const bool isHeading = style.font == theme::headingFont;
    const double stretch = isHeading ? headingStretch(kit.language) : 1;
    // A box with a width is anchored at its centre and moved by half its stretched width: 600
    // wide, left-aligned, in the English heading font, it goes 600 / 2 * 1.4 = 420 to the right.
    // With width 0 that shift is 0 and the anchor aligns instead: 0 for left, 0.5 for centre, 1
    // for right.
    return group
        .addText({.text = text,
                  .position = position + Point{sideOf(style.align) * style.width / 2 * stretch, 0},
                  .font = style.font.empty() ? kit.textFont() : style.font,
                  .size = isHeading ? headingSize(kit.language, style.size) : style.size,
                  .width = style.width,
                  .align = style.align,
                  .colour = style.colour,
                  .room = style.room})
        .setXScale(stretch)
        .setAnchor(style.width > 0 ? 0.5 : (1 - sideOf(style.align)) / 2, style.anchor == TextAnchor::top ? 0
                                                                          : style.anchor == TextAnchor::bottom
                                                                              ? 1
                                                                              : 0.5);
}

Text addTextNoWidth(const Kit& kit, const Group& group, Point position, std::string_view text, double size,
                    Colour colour) {
    return addText(kit, group, position, text,
                   {.size = size, .colour = colour, .width = 0, .font = theme::headingFont});
}

ShadowedText::ShadowedText(const Group& group, engine::TextOptions options, Point shadowOffset,
                           Colour shadowColour)
    : shadow(group.addText(options).translate(shadowOffset).setFill(shadowColour)),
      text(group.addText(options)) {}

NumberLabel newText(const Kit& kit, const NumberLabelOptions& options) {
    const Group group = options.parent.addGroup(options.position);
    if (!group)
        return NumberLabel(group);
    // Shifts as addText does: 100 wide and left-aligned goes 100 * 1.5 / 2 = 75 to the right.
    const auto addLine = [&](Point offset) {
        const Point position = offset + Point{sideOf(options.align) * options.width * labelStretch / 2, 0};
        return group
            .addText({.position = position,
                      .font = options.font,
                      .size = options.fontSize,
                      .width = options.width,
                      .align = options.align})
            .setXScale(labelStretch);
    };
    // Without a shadow an empty Text takes its place, and setText writes to both alike.
    const Text shadow = options.shadow ? addLine({2, 1}).setFill(engine::black) : Text();
    group.attach<LabelState>(LabelState{kit.language, options.max, options.suffix, shadow, addLine({})});

    const NumberLabel label(group);
    if (options.value)
        label.setText(*options.value);
    return label;
}

void NumberLabel::setText(double value) const {
    auto* state = attached<LabelState>();
    if (!state)
        return;
    const Digits digits = state->max && value <= *state->max ? Digits::exact : Digits::shortened;
    const std::string text = commaValue(state->language, value, digits) + state->suffix;
    state->shadow.setText(text);
    state->label.setText(text);
    // Keeps the number itself, so getNumber does not depend on the shortened text.
    state->value = value;
}

double NumberLabel::getNumber() const {
    const auto* state = attached<LabelState>();
    return state ? state->value : 0;
}

Text NumberLabel::label() const {
    const auto* state = attached<LabelState>();
    return state ? state->label : Text();
}

} // namespace plotmere::ui
