/*
 * Shows the tutorial one step at a time, driven by `tutorialStep` and `firstLoad` in the game's
 * stats. Each showing wipes the layer and builds the step afresh: either a hint beside a button of
 * the bar, or the guide with a speech bubble that a tap moves on. A tap counts only while the gate
 * is open, and what belongs to one step lives in `stepScope`, so it ends with the step. Going past
 * the last step asks for the city's name, and both ways out pass through `beginOrdinaryPlay`,
 * which clears `firstLoad` and so turns later showings into no-ops.
 */
#include "scene/events/tutorial.hpp"

#include "city/simulation/simulation.hpp"
#include "city/storage/map_saver.hpp"
#include "frame/ui/buttons.hpp"
#include "frame/ui/effects.hpp"
#include "frame/ui/panels.hpp"
#include "frame/ui/sfx.hpp"
#include "frame/ui/text_entry.hpp"
#include "render/world/world_layers.hpp"
#include "scene/events/tutorial_steps.hpp"
#include "scene/hud/hud.hpp"
#include "scene/hud/hud_readouts.hpp"
#include "scene/hud/message_bar.hpp"
#include "scene/overlay/overlays.hpp"
#include "state/data_server.hpp"
#include "state/game_stats.hpp"

#include <fmt/format.h>

namespace plotmere {
namespace {

constexpr int lastStep = tutorialSteps.size();
constexpr std::array stepsFadingIn{1, 4, 7, 10};

/// 420, but for the stretch of the heading font, which would carry a line of that width to the rims of the
/// bubble.
double bubbleTextWidth(const ui::Kit& kit) {
    // A stretch of 1 leaves 420, while a stretch of 1.25 gives 470 / 1.25 = 376, which fills the
    // 470 once stretched.
    constexpr double width = 420, bubbleRoom = 470;
    return std::min(width, bubbleRoom / ui::headingStretch(kit.language));
}

/// Whether one of the steps up to this one is for the control.
bool hasIntroduced(int step, HudControl control) {
    // The step counts from 1, so this looks at the first `step` entries, and 0 finds nothing. The
    // build button is introduced at step 3 and the transport button at step 9.
    return std::any_of(tutorialSteps.begin(), tutorialSteps.begin() + step,
                       [&](const TutorialStep& earlier) { return earlier.control == control; });
}

} // namespace

Tutorial::Tutorial(const Needs& needs)
    : use(needs),
      layer(needs.layers.tutorialDisplayGroup),
      stepScope(needs.kit.scheduler()),
      scope(needs.kit.scheduler()) {}

bool Tutorial::asksFor(HudControl control) const {
    // The range is checked before the table is read, because the stored step can be 0 before the
    // first showing and one past the last while the name is being asked for.
    const int step = use.gameStats.tutorialStep;
    return use.gameStats.firstLoad && step >= 1 && step <= lastStep &&
           tutorialSteps[step - 1].control == control;
}

void Tutorial::showTutorialStep(Millis delay) {
    // The delay runs in `scope`, so hiding a step does not cancel it. If the tutorial ends in the
    // meantime, `showStep` finds `firstLoad` cleared and returns.
    if (delay > 0ms)
        scope.after(delay, [this] { showStep(); });
    else
        showStep();
}

void Tutorial::hide() {
    stepScope.cancelAll();
    isGateOpen = false;
    layer.setAlpha(0).clear();
    // The guide has gone with the step, and a message on show need no longer keep clear of her.
    use.messages.keepClearOf({});
}

void Tutorial::showStep() {
    if (!use.gameStats.firstLoad)
        return;
    // Clearing first lets the same step be shown again, as after a resize, without doubling its
    // pictures, timers or listeners.
    hide();
    const int number = std::max(1, use.gameStats.tutorialStep);
    if (number > lastStep)
        return askForName();

    const BottomBar& bar = use.hud.bottomBar;
    // Everything is hidden first, then the buttons met so far come back. One fades in only on the
    // step that introduces it: build is missing up to step 2 and present from step 3.
    bar.setButtonsVisible(false);
    for (const HudControl control : {HudControl::build, HudControl::transport}) {
        const Group button = bar.button(control).setVisible(hasIntroduced(number, control));
        if (button.isVisible() && !hasIntroduced(number - 1, control))
            button.setAlpha(0).to(500ms).alpha(1);
    }

    const Group step = layer.setAlpha(1).addGroup();
    const TutorialStep& current = tutorialSteps[number - 1];
    if (current.control)
        showActionStep(step, current);
    else
        showTextStep(step, number);
    // For the first half second taps are ignored, so the tap that closed one step cannot skip the
    // next unread.
    stepScope.after(500ms, [this] { isGateOpen = true; });
    // Positions are taken from the screen when a step is built, so a new size means building it
    // again. That closes the gate for another half second.
    use.kit.display.resized.connect(stepScope, [this] { showStep(); });
}

void Tutorial::showActionStep(const Group& step, const TutorialStep& action) const {
    const ScreenMetrics& screen = use.kit.screen;
    use.hud.fadeBottomBar(1, 150ms);
    const Shape dark = step.addRect(screen.centre(), {screen.W + 2, screen.H + 2})
                           .setFill(Colour::grey(0, 0.4))
                           .setEffect(effects::iris(0.1, 0.9, 1, screen.W / screen.H, 0.15));
    dark.setAlpha(0).to(250ms).alpha(1).effect("aperture", 0.2);

    // The button lives in the bar's own group, so its place is converted to content coordinates
    // before the hint is set beside it.
    const Point button = use.hud.bottomBar.button(*action.control).localToContent();
    showTutorialHint(step, button, action.text).from(500ms).alpha(0);
}

Group Tutorial::showTutorialHint(const Group& parent, Point button, std::string_view key) const {
    const ui::Kit& kit = use.kit;
    const Group hint = parent.addGroup(button + Point{36, 0});
    // The text is placed by its middle and scaled about it. At 1.2 the 500 wide box covers 600, so
    // a middle at 68 + 300 = 368 keeps the left edge at 68.
    constexpr double textLeft = 68, textWidth = 500, widening = 1.2;
    const Text text = ui::addText(kit, hint, {textLeft, 0}, kit.translate(key),
                                  {.size = 26,
                                   .colour = theme::UIColour1,
                                   .width = textWidth,
                                   .align = Align::left,
                                   .font = theme::headingFont});
    // Widened by its own measure rather than the headings' one, from the same left edge.
    text.setXScale(widening).setX(textLeft + textWidth / 2 * widening);
    // The measured width leaves out the scale: 200 measured gives 240 + 130 = 370, and the bar is
    // centred at 185 so that it begins at the hint's origin.
    const double width = text.textWidth() * text.xScale() + 130;
    ui::addFadedBar(hint, {width / 2, 0}, {width, 62}, theme::UIColour3, 0.8).toBack();
    // The chevron drifts 25 towards the button as it fades, then starts over.
    const Image chevron = kit.getImage(hint, "chevrondown", {42, 0}).setRotation(90);
    chevron.setScale(0.25).to(2000ms).moveBy({-25, 0}).alpha(0).repeat();
    return hint;
}

void Tutorial::showTextStep(const Group& step, int number) {
    const ui::Kit& kit = use.kit;
    const Bounds screen = kit.screen.bounds();
    // The lock covers the screen, so a tap anywhere moves on, and the city underneath does not
    // take it.
    ui::createScreenLock(kit, step, 0.3, [this](const TouchEvent& event) {
        if (event.phase == TouchPhase::ended)
            advance();
    });
    // Anchored at her feet, 150 below the screen's bottom edge, so the edge cuts her off.
    const Image guide = step.addImage("images/tutorial.png").setScale(0.65).setAnchor(0.5, 1);
    guide.setPosition({screen.xMin + 135, screen.yMax + 150});
    // She stands over the left end of the message bar.
    use.messages.keepClearOf(guide);

    const Group bubble = step.addGroup({screen.xMin + 545, screen.yMax - 305});
    bubble.addImage("images/tutorialpopup.png", Size{575, 280});
    // The naming step lifts its text to make room for the button below, and offers neither of the
    // two ways out that the other steps have.
    const bool isNaming = number == lastStep;
    const Text text = ui::addText(
        kit, bubble, {16, isNaming ? -30.0 : -4.0}, kit.translate(tutorialSteps[number - 1].text),
        {.size = 24, .colour = Colour::grey(0.3), .width = bubbleTextWidth(kit), .font = theme::headingFont});
    text.shrinkToFit({bubbleTextWidth(kit), 160})
        .setEffect(effects::linearWipe(0, 1, 0))
        .to(1000ms)
        .effect("progress", 1);

    if (isNaming) {
        const Node rename = ui::addButton(kit, bubble, {16, 72}, "RENAME", [this] { advance(); }, {170, 42});
        rename.setAlpha(0).to(250ms).alpha(1).delay(1500ms);
    } else {
        addTextButton(step, screen.xMax - 160, kit.translate("skip the tutorial"), [this] {
            finishTutorial();
            use.dataServer.logEvent("player skipped tutorial");
        });
        addTextButton(step, screen.centre().x, kit.translate("played before?"), [this] {
            use.dataServer.logEvent("player pressed played before");
            // Hiding leaves the step number and `firstLoad` alone, so the same step can be shown
            // again later.
            use.overlays.show(request::Settings{request::Settings::Page::welcomeBack});
            hide();
        });
    }
    // The guide comes in at the start and after each of the first three tasks, and stays put between her
    // lines.
    if (std::ranges::find(stepsFadingIn, number) != stepsFadingIn.end())
        step.from(500ms).alpha(0);
}

void Tutorial::addTextButton(const Group& step, double x, std::string_view text,
                             std::function<void()> action) {
    const double size = use.kit.language.script() == Script::latin ? 28 : 24;
    const Group button = step.addGroup({x, use.kit.screen.bounds().yMax - 30});
    button.addRoundedRect({}, {300, 50}, 25).setFill(theme::UIColour2.withAlpha(0.1));
    // The text is drawn twice: a dark copy set off by 1 and 2 as a shadow, then the coloured one
    // over it.
    for (const auto& [offset, colour] :
         {std::pair{Point{1, 2}, Colour::grey(0.1)}, std::pair{Point{}, theme::UIColour2}}) {
        // The limit applies before the horizontal scale, so it is divided by it: at 1.2 it is 225,
        // which comes to 270 on the 300 wide button.
        const Text line = ui::addTextNoWidth(use.kit, button, offset, text, size, colour);
        line.shrinkToFit({270 / line.xScale(), 44});
    }
    button.onTouchEnded([this, action = std::move(action)] {
        if (isGateOpen)
            action();
    });
    button.setAlpha(0).to(500ms).alpha(1).delay(500ms);
}

void Tutorial::advance() {
    // Reading and closing the gate in one go makes a second tap during the 300ms pause do nothing,
    // so no step is passed over.
    if (!std::exchange(isGateOpen, false))
        return;
    // Must come before the new timer, which it would otherwise cancel. It also drops the resize
    // listener, which could show the next step early.
    stepScope.cancelAll();
    ++use.gameStats.tutorialStep;
    stepScope.after(300ms, [this] { showStep(); });
}

void Tutorial::askForName() {
    const auto rename = [this](const std::optional<std::string>& answer) {
        std::string& cityName = use.gameStats.cityName;
        // A missing, empty or unchanged answer keeps the present name, but the tutorial finishes
        // all the same.
        if (answer && !answer->empty() && *answer != cityName) {
            use.dataServer.logEvent(fmt::format("city name was {} now {}", cityName, *answer));
            cityName = *answer;
        }
        finishTutorial();
    };
    ui::showTextEntry(use.kit, scope,
                      {.title = "city name",
                       .button = "RENAME",
                       .firstText = use.gameStats.cityName,
                       .callback = rename,
                       .notDismissable = true});
}

void Tutorial::finishTutorial() {
    // Comes first, so that `firstLoad` is already false when the advice is scheduled and the map
    // saved.
    beginOrdinaryPlay();
    use.simulation.loop.adviseSoon();
    use.mapSaver.saveMap();
    // After the naming the layer is already cleared, but this tween still carries the work that
    // follows. The buttons come back only once the guide has faded.
    layer.to(500ms).alpha(0).onComplete([this] {
        hide();
        use.readouts.updateNewBuildingsBadge();
        use.hud.bottomBar.setButtonsVisible(true);
        // A menu or a tool may have been opened while the guide was leaving.
        if (!use.kit.vistrel.isOverlay) {
            use.hud.fadeBottomBar(0);
            use.hud.fadeBottomBar(1, 250ms);
        }
        use.simulation.statistics.reCalculateStats();
    });
    addPartingHint();
}

// The hint hangs in the bar's left group rather than the tutorial layer, so `hide` does not take
// it away. It stays until it is touched.
void Tutorial::addPartingHint() {
    const BottomBar& bar = use.hud.bottomBar;
    const Group hint = showTutorialHint(bar.left, bar.button(HudControl::build).position(), buildingsHint);
    hint.from(1000ms).alpha(0);
    const auto dismiss = [hint] {
        // Stops the one-second fade-in, which would otherwise pull against the fade-out.
        hint.cancelTweens();
        hint.to(500ms).alpha(0).removeAtEnd();
    };
    hint.onTouch([dismiss](const TouchEvent&) {
        dismiss();
        return false;
    });
}

// Unlike `finishTutorial`, this neither saves the map nor leaves a hint behind, and it clears the
// layer without a fade.
void Tutorial::endTutorialNow() {
    if (!use.gameStats.firstLoad)
        return;
    beginOrdinaryPlay();
    hide();
    use.hud.fadeBottomBar(1);
    use.hud.bottomBar.setButtonsVisible(true);
}

void Tutorial::beginOrdinaryPlay() {
    // A step waiting out its 300ms pause is dropped here, so it cannot appear after the end.
    stepScope.cancelAll();
    isGateOpen = false;
    use.overlays.buildingMenuCleared.emit();
    use.gameStats.firstLoad = false;
    // Brings the number back into the table's range, since the naming leaves it one past the last.
    use.gameStats.tutorialStep = lastStep;
    use.sfx.startMusic();
    use.adManager->init();
}

} // namespace plotmere
