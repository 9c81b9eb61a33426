/*
 * Builds a tool's bar piece by piece. The constructor lays the background, the help button and the
 * hint, then each control at an end claims its width in `usedLeft` or `usedRight`. `freeRoom`
 * works out the gap between the two, and the hint is made anew whenever that gap or the number of
 * lines changes. A row under the hint measures the gap just once, so controls added at the ends
 * afterwards would not move it.
 */
#include "scene/editing/display/mode_bar.hpp"

#include "frame/ui/effects.hpp"
#include "frame/ui/panels.hpp"
#include "frame/ui/texts.hpp"
#include "scene/editing/display/mode_texts.hpp"

namespace plotmere {
namespace {

constexpr double barHeight = theme::iconSize;
constexpr double buttonPitch = theme::iconSize + 6;
constexpr double secondLineY = 13;

void showHelp(const ui::Kit& kit, const Group& parent, UiMode mode) {
    const Group uiHelpBox = parent.addGroup(kit.screen.centre());
    // The group is captured by value because the touch comes after this function has returned. The
    // box fades out first and is removed at the end of the fade.
    ui::createScreenLock(kit, uiHelpBox, 0, [uiHelpBox](const TouchEvent& event) {
        if (event.phase == TouchPhase::ended)
            uiHelpBox.to(150ms).alpha(0).removeAtEnd();
    });
    // The group's origin is the screen's centre, so H / 2 is the lower edge and the picture is
    // anchored 150 beyond it.
    uiHelpBox.addImage("images/tutorial.png")
        .setScale(0.65)
        .setAnchor(0.5, 1)
        .setPosition({-335, kit.screen.H / 2 + 150});

    const Group panel = uiHelpBox.addGroup({125, -30});
    panel.addImage("images/helppopup.png", Size{640, 380}).setX(-18);
    // The cross fades in late and is fully visible after one second.
    kit.getImage(panel, "close", {268, -158}, Size{40, 40})
        .setFill(Colour::grey(0.3))
        .setAlpha(0)
        .to(500ms)
        .delay(500ms)
        .alpha(1);
    ui::addText(kit, panel, {0, 8}, kit.translate(textsOf(mode).help),
                {.size = kit.language.isEnglish() ? 21.0 : 20.0, .colour = theme::UIColour3, .width = 520})
        .shrinkToFit({520, 300})
        .setEffect(engine::effects::linearWipe(0, 1, 0))
        .to(1000ms)
        .effect("progress", 1);
    uiHelpBox.setAlpha(0).to(150ms).alpha(1).easing(ease::inSine);
}

} // namespace

ModeBar::ModeBar(const ui::Kit& kit, const Group& parent, UiMode mode)
    : kit(kit),
      mode(mode),
      modeBar(parent.addGroup({kit.screen.centre().x, kit.screen.bounds().yMax - barHeight / 2})) {
    engine::blockInput(modeBar.addRect({}, {kit.screen.W, barHeight}).setFill(theme::UIFill));
    // The callback captures no `this`, since the `ModeBar` may be gone when the button is pressed.
    // It keeps a reference to the kit, which therefore has to outlive the bar.
    kit.getImage(modeBar, "info", {-kit.screen.W / 2 + barHeight / 2, 0}, Size{44, 44})
        .setFill(theme::UIColour3)
        .onTouchEnded([&kit, parent, mode] { showHelp(kit, parent, mode); });
    placeHint();
}

Image ModeBar::addButton(Icon icon, Action action, Condition isEnabled) {
    // Uses `usedRight` before it grows. On a screen 1000 wide with a pitch of 70, the first button
    // stands at x = 465 and the second at 395.
    const Point position{kit.screen.W / 2 - usedRight - buttonPitch / 2, 0};
    usedRight += buttonPitch;
    placeHint();
    return addToolButton(kit, modeBar, icon, position, std::move(action), std::move(isEnabled));
}

// No is added first and so takes the place further right. It gets no condition, unlike yes.
void ModeBar::addYesNo(Action yes, Action no, Condition canConfirm) {
    addButton(Icon::no, std::move(no));
    addButton(Icon::yes, std::move(yes), std::move(canConfirm));
}

void ModeBar::addSwitchAtLeft(const Switch& entry) {
    // The x passed on is the switch's left edge, so `usedLeft` grows only after the call.
    constexpr double width = 140;
    addSwitch(kit, modeBar, {-kit.screen.W / 2 + usedLeft, 0}, width, entry.key, entry.isOn, entry.toggle);
    usedLeft += width;
    placeHint();
}

void ModeBar::addSwitches(const std::vector<Switch>& switches) {
    raiseHint();
    const double count = static_cast<double>(switches.size());
    // Four switches in a room of 500 get 125 each; two get the full 140 and start 140 left of the
    // room's centre. An empty list only raises the hint.
    const double width = std::min(140.0, freeRoom().width() / count);
    double left = freeRoom().centre().x - width * count / 2;
    for (const Switch& entry : switches) {
        addSwitch(kit, modeBar, {left, secondLineY}, width, entry.key, entry.isOn, entry.toggle);
        left += width;
    }
}

void ModeBar::addRequirement(std::string_view key) {
    raiseHint();
    const Point centre{freeRoom().centre().x + 14, secondLineY};
    const Text text = addFittedText(kit, modeBar, centre, kit.translate(key), 19,
                                    {freeRoom().width() - 40, 28}, {0.55, 0.05, 0.05});
    // Measures the text as scaled, because fitting may have shrunk it. At a width of 200 the
    // sign's centre lies 118 to the left, which leaves a gap of 6 between sign and text.
    kit.getImage(modeBar, "warning", centre - Point{ui::scaledWidth(text) / 2 + 18, 0}, Size{24, 24});
}

void ModeBar::addCost(const std::function<std::string()>& text, const Condition& isTooDear) {
    const Group tab = modeBar.addGroup({0, -barHeight / 2 - 16});
    // The tab reaches from 34 above the bar's top edge to 18 below it. Behind the bar, its lower
    // rounded corners stay out of sight.
    tab.toBack();
    tab.addRoundedRect({0, 8}, {190, 52}, 10).setFill(Colour::fromBytes(205, 205, 215)).swallowTouches();
    const Text cost = ui::addTextNoWidth(kit, tab, {}, "", 22);
    // Copies both functions, so the update does not depend on the `ModeBar` or the caller's
    // arguments staying alive. An empty `isTooDear` leaves the text grey.
    keepUpdated(tab, [=] {
        if (const std::string shown = text(); shown != cost.text())
            cost.setText(shown);
        cost.setFill(isTooDear && isTooDear() ? Colour{1, 0.2, 0.2} : Colour::grey(0.3));
        tab.setVisible(!cost.text().empty());
    });
}

Bounds ModeBar::freeRoom() const {
    // With a width of 1000, `usedLeft` 64 and `usedRight` 140, the room runs from -426 to 350.
    constexpr double margin = 10;
    return {-kit.screen.W / 2 + usedLeft + margin, -barHeight / 2, kit.screen.W / 2 - usedRight - margin,
            barHeight / 2};
}

void ModeBar::placeHint() {
    hint.remove();
    const Bounds room = freeRoom();
    hint = addFittedText(kit, modeBar, {room.centre().x, hasSecondLine ? -16.0 : 0},
                         kit.translate(textsOf(mode).hint), hasSecondLine ? 19 : 22, {room.width(), 36});
}

void ModeBar::raiseHint() {
    // The flag is never cleared, so later calls of `placeHint` keep the hint on the upper line in
    // the smaller size.
    hasSecondLine = true;
    placeHint();
}

Group addPaletteStrip(const ui::Kit& kit, const Group& parent) {
    constexpr double height = 64;
    const Group strip = parent.addGroup({kit.screen.centre().x, kit.screen.originY + height / 2});
    engine::blockInput(ui::addFadedBar(strip, {}, {kit.screen.W, height}, Colour::grey(0.1), 0.7));
    return strip;
}

Shape addChoiceMarker(const Group& parent, double y, double width) {
    return parent.addRoundedRect({0, y}, {width, 4}, 2).setFill(Colour{1, 0.78, 0.25});
}

} // namespace plotmere
