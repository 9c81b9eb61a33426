/*
 * Builds buttons and tabs as groups that carry their own state: a Face with the caption and icon,
 * a Pressable for touches, and a ButtonArt or a TabLook for the background. The methods of the
 * handles look these parts up on the group, which may be gone by then. Backgrounds are created
 * before the Face, so that the caption and icon lie above them. A button's state changes touch its
 * Pressable, its caption colour and a grey effect on its art, while selecting a tab changes its
 * look alone.
 */
#include "frame/ui/buttons.hpp"

#include "frame/ui/effects.hpp"
#include "frame/ui/texts.hpp"

namespace plotmere::ui {
namespace {

constexpr Millis greyFade = 500ms;

bool hasRoomyCaptions(const Language& language) {
    // A language that findSpoken does not know counts as one without roomy captions.
    const SpokenLanguage* spoken = findSpoken(language.getLanguage());
    return spoken && spoken->hasRoomyCaptions;
}

/// What buttons and tabs have in common above their backgrounds.
struct Face {
    template <class Options>
    Face(const Kit& kit, const Group& control, const Options& options, double size, Point captionAt,
         Colour colour)
        : caption(control, {.position = captionAt, .font = options.font, .size = size, .colour = colour},
                  {1, 1}, Colour::grey(0, 0.9)),
          fontSize(size),
          room{options.dimensions.width - 10, std::max(options.dimensions.height, size * 2.5)} {
        if (!options.icon.empty())
            icon = kit.getImage(control, options.icon, {}, options.iconSize);
    }

    void setText(std::string_view text) const {
        // An earlier text may have been shrunk to fit, so each new one starts again from the full
        // font size. Shadow and text go through the same steps, which keeps their sizes equal.
        for (const Text& line : {caption.shadow, caption.text})
            line.setFontSize(fontSize).setText(text).shrinkToFit(room);
    }

    ShadowedText caption;
    double fontSize;
    // The height allowed is at least 2.5 font sizes, even if the control is lower: a button of 180
    // by 42 with a drawn size of 20 gives its caption 170 by 50.
    Size room;
    Image icon;
};

struct ButtonArt {
    /// The fade that is under way would undo the new look when it ends.
    Image restyled() const { return image.cancelTweens(), image; }

    Image image;
};

struct TabLook {
    Group marks;
    Colour unselectedColour;
};

Group addStripBackground(const Group& tab, const TabButtonOptions& options) {
    const Size size = options.dimensions;
    // Half of the outline's width of 2 is taken off each side, so that it stays within the tab: a
    // tab of 100 by 40 has a = 49 and b = 19.
    const double a = size.width / 2 - 1;
    const double b = size.height / 2 - 1;
    tab.addRect({}, size).setFill(options.fillColor);
    const Group marks = tab.addGroup();
    marks.addRect({}, size).setFill(theme::UIColour3);
    // Moved down by 4 at the full height, this fill reaches past the tab's lower edge, where the
    // outline below is left open.
    marks.addRect({0, 4}, {size.width - 4, size.height}).setFill(theme::UIColour3);
    marks.addLine({{-a, b + 2}, {-a, -b}, {a, -b}, {a, b + 2}}, 2, theme::UIColour4);
    // The side lines belong to the tab and not to the marks, so setSelected does not hide them.
    for (const double x : {-a - 0.5, a + 0.5})
        tab.addLine({{x, b - 5}, {x, -b + 5}}, 1, Colour::grey(0.25));
    return marks;
}

Group addPillBackground(const Group& tab, const TabButtonOptions& options) {
    const Size size = options.dimensions;
    // A radius of half the height makes the ends semicircles. Without addStroke the stroke has a
    // width of 0.
    tab.addRoundedRect({}, size, size.height / 2)
        .setFill(options.fillColor)
        .setStroke(options.addStroke ? 1 : 0, options.fillColor.lifted(0.1));
    // Hidden until setSelected shows it.
    const Group marks = tab.addGroup().setVisible(false);
    marks.addRoundedRect({}, size, size.height / 2)
        .setFill(theme::UIColour2.withAlpha(0.5))
        .setStroke(2, theme::UIColour2);
    return marks;
}

} // namespace

Button newButton(const Kit& kit, const ButtonOptions& options) {
    const Group group = options.group.addGroup(options.position);
    if (!group)
        return Button(group);
    const Image art =
        kit.getImage(group, options.isPurchase ? "buttongreen" : "button", {}, options.dimensions);
    if (options.disabled)
        art.setEffect(effects::grayscale());
    group.attach<ButtonArt>(ButtonArt{art});
    const double size = options.size + (hasRoomyCaptions(kit.language) ? 3 : 1);
    group.attach<Face>(kit, group, options, size, Point{-1, -1}, options.textColor);
    group.attach<Pressable>(group, PressHandlers{options.onEvent, options.onPress, options.onRelease}, 1.02)
        .isActive = !options.disabled;

    const Button button(group);
    // Goes through setText, which needs the Face attached above, so that the first caption is
    // capitalised and fitted like later ones.
    button.setText(options.text);
    return button;
}

Button addButton(const Kit& kit, const Group& group, Point position, std::string_view key,
                 std::function<void()> onRelease, Size dimensions) {
    return newButton(kit, {.group = group,
                           .position = position,
                           .dimensions = dimensions,
                           .text = kit.translate(key),
                           .font = kit.textFont(),
                           .size = 14,
                           .textColor = theme::UIColour1,
                           .onRelease = std::move(onRelease)});
}

void Button::setText(std::string_view text) const {
    if (const auto* face = attached<Face>())
        face->setText(engine::utf8::upper(text));
}

void Button::setColor(Colour colour) const {
    text().setFill(colour);
}

Text Button::text() const {
    // The pointer is used untested because newButton attaches a Face to each live group it
    // returns.
    return isLive() ? attached<Face>()->caption.text : Text();
}

Text Button::shadow() const {
    return isLive() ? attached<Face>()->caption.shadow : Text();
}

bool Button::isActive() const {
    return isLive() && attached<Pressable>()->isActive;
}

void Button::setInactive() const {
    // Without this return, a second call would restart the fade from full colour, as the effect
    // below begins at 0.
    if (!isActive())
        return;
    attached<Pressable>()->isActive = false;
    setColor(engine::white);
    // The effect starts at intensity 0, which leaves the art as it was, and the tween then drains
    // the colour over greyFade.
    attached<ButtonArt>()->restyled().setEffect(effects::desaturate(0)).to(greyFade).effect("intensity", 1);
}

void Button::setActive() const {
    if (!isLive() || isActive())
        return;
    attached<Pressable>()->isActive = true;
    setColor(engine::white);
    attached<Face>()->icon.setFill(theme::UIColour1);
    const Image art = attached<ButtonArt>()->restyled();
    // The effect comes off when the fade has ended; clearing it sooner would make the colour jump
    // back.
    art.to(greyFade).effect("intensity", 0).onComplete([art] { art.clearEffect(); });
}

void Button::setGrayscale() const {
    if (!isLive())
        return;
    // An inactive button becomes pressable again here. No tween is started, and restyled stops a
    // running one from altering the grey.
    attached<Pressable>()->isActive = true;
    setColor(engine::white);
    attached<ButtonArt>()->restyled().setEffect(effects::desaturate(1));
}

TabButton newTabButton(const Kit& kit, const TabButtonOptions& options) {
    const Group group = options.group.addGroup(options.position);
    if (!group)
        return TabButton(group);
    const TabLook& look = group.attach<TabLook>(
        options.isTabStrip ? TabLook{addStripBackground(group, options), theme::UIColour1.lifted(-0.2)}
                           : TabLook{addPillBackground(group, options), Colour::grey(0.8)});
    const double size = options.size + (hasRoomyCaptions(kit.language) ? 1 : -1);
    // The caption takes its first colour from the look, which therefore has to be made before the
    // Face.
    group.attach<Face>(kit, group, options, size, Point{}, look.unselectedColour).setText(options.text);
    group.attach<Pressable>(group, PressHandlers{options.onEvent, options.onPress, options.onRelease});
    return TabButton(group);
}

void TabButton::setText(std::string_view text) const {
    // Unlike a button's caption, a tab's text keeps its case.
    if (const auto* face = attached<Face>())
        face->setText(text);
}

Text TabButton::text() const {
    return isLive() ? attached<Face>()->caption.text : Text();
}

void TabButton::setSelected(bool isSelected) const {
    const auto* look = attached<TabLook>();
    if (!look)
        return;
    // Marks, caption and icon change together. The Pressable is left alone, so a selected tab
    // still takes touches.
    look->marks.setVisible(isSelected);
    text().setFill(isSelected ? theme::UIColour1 : look->unselectedColour);
    attached<Face>()->icon.setFill(theme::UIColour1.lifted(isSelected ? 0 : -0.2));
}

} // namespace plotmere::ui
