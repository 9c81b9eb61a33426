/*
 * Draws values as coloured bars whose fill is a rectangle anchored at its left end and stretched
 * by its x scale. The coverage, stats and happiness bars turn their options into a BarLook, from
 * which addBar builds them; the loading bar is built separately. Both kinds attach a BarParts to
 * their group, and the methods of the handles later reach the fill and the label through it.
 * Frames are added before fills, because later children are drawn on top.
 */
#include "frame/ui/bars.hpp"

#include "frame/core/numbers.hpp"
#include "frame/ui/panels.hpp"
#include "frame/ui/texts.hpp"

namespace plotmere::ui {
namespace {

struct BarParts {
    Shape bar;
    ShadowedText label;
    // Used by the loading bar alone; in the other bars the fill's x scale is the value itself.
    double largestValue = 1;
};

/// How the four framed bars differ.
struct BarLook {
    double scale;
    /// The share of the frame that a scale of 1 fills.
    double unitLength;
    Gradient fill;
    // When false the fill stays at alpha 0, and just the frame and the text are seen.
    bool isShown;
    Millis usualTime = 1000ms;
    Colour textColour = engine::white;
};

// The end colour is lifted in proportion to the value: with a lift of 0.4, a bar at 0.5 is lifted
// by 0.2 and one at 1 by 0.4. Clamping comes last, because the lift can carry a channel past 1.
Gradient barGradient(Colour start, Colour end, double lift, double scale) {
    return {start.withAlpha(1).clamped(), end.withAlpha(1).lifted(lift * scale).clamped(),
            engine::Towards::right};
}

Shape addLeftAnchoredRect(const Group& group, Point left, Size size) {
    return group.addRect(left, size).setAnchor(0, 0.5);
}

Shape addFrame(const BarOptions& options, Colour fill) {
    const Size inner = options.dimensions;
    // One unit further left and two units larger: as the vertical anchor is the middle, this
    // leaves a margin of 1 on each side of the fill.
    return addLeftAnchoredRect(options.group, options.position - Point{1, 0},
                               {inner.width + 2, inner.height + 2})
        .setFill(fill)
        .setStroke(options.strokeWidth, theme::UIColour4);
}

/// `originShare` is how far along the bar its group's origin lies.
Bar addBar(const BarOptions& options, const BarLook& look, double originShare) {
    const auto [width, height] = options.dimensions;
    // The fill starts at the same place whatever the share: with a width of 100 and a share of
    // 0.5, the group lies 50 to the right and the fill at -50 within it.
    const Group group = options.group.addGroup(options.position + Point{originShare * width, 0});
    if (!group)
        return Bar(group);
    BarParts& parts = group.attach<BarParts>();
    parts.bar = addLeftAnchoredRect(group, {-originShare * width, 0}, {width * look.unitLength, height})
                    .setFill(look.fill)
                    .setXScale(0.01)
                    .setAlpha(0);

    if (options.text) {
        const double offset = options.size > 20 ? 2 : 1;
        parts.label = ShadowedText(group,
                                   {.text = *options.text == "-0%" ? "0%" : *options.text,
                                    .position = {(0.5 - originShare) * width, 0},
                                    .font = options.font,
                                    .size = options.size,
                                    .colour = look.textColour},
                                   {offset, offset}, look.textColour.scaled(0.25));
    }

    // A time of 0 sets the final look at once, without a tween, which is what the stats bar does
    // unless it is given a time.
    const Millis time = options.time.value_or(look.usualTime);
    if (look.isShown && time > 0ms)
        parts.bar.to(time).xScale(look.scale).alpha(1).easing(ease::inSine);
    else if (look.isShown)
        parts.bar.setXScale(look.scale).setAlpha(1);
    return Bar(group);
}

Bar addFramedBar(const BarOptions& options, const BarLook& look) {
    // The frame joins the caller's group and not the returned Bar, so moving or hiding the Bar
    // leaves the frame where it is.
    addFrame(options, options.fillColor).setAlpha(options.transparent ? 0.4 : 1);
    return addBar(options, look, 0.5);
}

// The branches meet at 1, with red 1 and green 0.5. Above that red falls, so 1.05 gives a red of
// 0.5 and 1.1 gives none; below it green falls, so 0.97 gives a green of 0.2.
Colour happinessColour(double scale) {
    if (scale >= 1.1)
        return {0, 0.5, 0};
    if (scale >= 1)
        return {(1.1 - scale) * 10, 0.5, 0};
    return {1, scale >= 0.9 ? 0.5 - (1 - scale) * 10 : 0, 0};
}

Bar addHappinessBar(const BarOptions& options, double fullAt) {
    const double scale = mclamp(options.scale, 0.5, fullAt);
    const Colour colour = happinessColour(scale).lifted(-0.2);
    // With fullAt at 2, a scale of 1 fills half the frame: the fill is 50 wide in a frame of 100,
    // and a scale of 1.5 stretches it to 75. After the clamp, the test for scale > 0 fails just
    // for a NaN, whose fill stays hidden.
    return addFramedBar(options, {scale, 1 / fullAt, barGradient(colour, colour, 0.3, scale), scale > 0});
}

} // namespace

LoadingBar newLoadingBar(const Kit& kit, const Group& parent, Colour frameColour, Colour barColour, Size size,
                         double firstValue, double largestValue) {
    const Group group = parent.addGroup();
    if (!group)
        return LoadingBar(group);
    addLeftAnchoredRect(group, {-3, 0}, {size.width + 6, size.height + 6}).setFill(Colour::grey(0.75));
    addLeftAnchoredRect(group, {-2, 0}, {size.width + 4, size.height + 4}).setFill(frameColour);
    const Shape bar = addLeftAnchoredRect(group, {}, size).setFill(barGradient(barColour, barColour, 0.3, 1));

    const Point labelAt{size.width / 2, size.height - 40};
    addFadedBar(group, labelAt, {200, 30}, theme::UIColour3, 0.9);
    const ShadowedText label(group, {.position = labelAt, .font = kit.textFont(), .size = 16, .width = 100},
                             {1, 1}, engine::black);
    group.attach<BarParts>(BarParts{bar, label, largestValue});

    const LoadingBar loadingBar(group);
    // Has to follow the attach, since setValue finds the bar and the label through the attached
    // parts.
    loadingBar.setValue(firstValue);
    return loadingBar;
}

void LoadingBar::setValue(double value) const {
    const auto* parts = attached<BarParts>();
    if (!parts)
        return;
    // 30 of 40 gives 0.75 and "75%", and a value beyond the largest stops at 100%. A largest value
    // of 0 gives a fraction of 0, which hides the fill.
    const double fraction = divideOr(std::min(value, parts->largestValue), parts->largestValue);
    parts->bar.setXScale(fraction).setVisible(fraction != 0);
    parts->label.setText(engine::numberText(roundHalfUp(fraction * 100)) + "%");
}

Bar newHappinessBar(const BarOptions& options) {
    return addHappinessBar(options, 2);
}

Bar newCityHappinessBar(const BarOptions& options) {
    return addHappinessBar(options, 1.5);
}

Bar newCoverageBar(const BarOptions& options) {
    BarLook look{options.scale, 1, barGradient(options.color, options.color, 0.4, options.scale),
                 options.scale >= 0.01};
    // Disabled wins over the pair of colours, and the pair counts only when both are given.
    if (options.disabled) {
        look.fill = barGradient(Colour::grey(0.2), Colour::grey(0.2), 0.2, options.scale);
        look.textColour = Colour::grey(options.transparent ? 1 / 1.5 : 0.5);
    } else if (options.fromColour && options.toColour) {
        look.fill = barGradient(*options.fromColour, *options.toColour, 0, options.scale);
    }
    return addFramedBar(options, look);
}

Bar newStatsBar(const BarOptions& options) {
    if (!options.transparent) {
        addFrame(options, Colour::grey(0.2));
        addLeftAnchoredRect(options.group, options.position, options.dimensions)
            .setFill(options.backgroundColor);
    }
    // A share of 0 puts the Bar's origin at its left end, while the framed bars have theirs in the
    // middle.
    return addBar(options,
                  {options.scale, 1, barGradient(options.color, options.color, 0.4, options.scale),
                   options.scale != 0, 0ms},
                  0);
}

void Bar::setText(std::string_view text) const {
    if (const auto* parts = attached<BarParts>())
        parts->label.setText(text);
}

Shape Bar::bar() const {
    return isLive() ? attached<BarParts>()->bar : Shape();
}

} // namespace plotmere::ui
