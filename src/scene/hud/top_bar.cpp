/*
 * Draws the top bar's figures from the game's record and keeps them current. Two groups hold
 * everything, one pinned to each end of the bar, so layOut only has to move those two. build()
 * creates the parts and then writes the counters, after which the refresh calls animate towards
 * new values. The ring and the demand bars remember what they last showed, so that an unchanged
 * value starts no new animation. Taps leave as HudControl values through the shared signal.
 */
#include "scene/hud/top_bar.hpp"

#include "engine/input/events.hpp"
#include "frame/core/limits.hpp"
#include "frame/core/numbers.hpp"
#include "scene/hud/demand.hpp"
#include "scene/hud/icon_sheet.hpp"
#include "state/game_stats.hpp"

namespace plotmere {
namespace {

// The common height of the figures and of the pictures behind them. The happiness and diamonds
// positions are shared by the builders and figureReach, so the reported reach follows any change
// to them.
constexpr double lineY = 24;
// Where the last figure on the left ends and the first on the right starts, from the bar's edges.
constexpr double happinessX = 368, happinessRoom = 52, diamondsX = -363;
// The ring's middle, from the bar's left edge and top, and the reach of its tap area around it.
constexpr Point ringCentre{40, 45};
constexpr double ringReach = 30;

double leftEdge(const ScreenMetrics& screen) {
    return screen.originX + screen.cornerOffset;
}

double rightEdge(const ScreenMetrics& screen) {
    return screen.originX + screen.W - screen.cornerOffset - 10;
}

} // namespace

TopBar::Counter::Counter(const ui::Kit& kit, const Group& parent, double x, double room,
                         std::optional<double> exactUpTo, std::string suffix)
    : label(ui::newText(kit, {.parent = parent,
                              .position = {x, lineY},
                              .width = 300,
                              .fontSize = 20,
                              .align = Align::left,
                              .max = exactUpTo,
                              .suffix = std::move(suffix)})),
      room(room) {}

// The text has to be set before it is measured. With a room of 88, a number 110 wide is squeezed
// to 0.8, while a shorter one keeps its full width.
void TopBar::Counter::write(double value) const {
    label.setText(value);
    // A long number is squeezed, so that it never runs into the next icon.
    const Text text = label.label();
    label.setXScale(std::min(1.0, divideOr(room, text.textWidth() * text.xScale(), 1)));
}

// Cancelling first keeps a count still under way from overwriting this value on the next frame.
void TopBar::Counter::set(double value) {
    counting.cancel();
    write(value);
}

// Steps by a rounded tenth of the difference for ten frames, then writes the exact value on the
// eleventh to remove the rounding error. From 1000 to 1234 the step is 23, so the tenth frame
// shows 1230 and the next 1234. Differences below 10 are written at once.
void TopBar::Counter::countTo(double value) {
    const double difference = value - label.getNumber();
    if (std::abs(difference) < 10 || !label)
        return set(value);
    // A newer target replaces the running count and starts from the number now on show.
    counting.cancel();
    counting = label.scope().everyFrameWhile(
        [this, value, step = roundHalfUp(difference / 10), frame = 0]() mutable {
            const bool isCounting = ++frame <= 10;
            write(isCounting ? std::max(0.0, label.getNumber() + step) : value);
            return isCounting;
        });
}

TopBar::TopBar(const ui::Kit& kit, const Group& group, GameStats& gameStats, const HudTaps& tapped)
    : kit(kit), gameStats(gameStats), tapped(tapped), left(group.addGroup()), right(group.addGroup()) {}

// The counters are written last, since their labels and the level text must exist by then.
void TopBar::build() {
    buildFigures();
    buildLevel();
    buildPurse();
    rewriteCounters();
}

void TopBar::layOut() const {
    const ScreenMetrics& screen = kit.screen;
    left.setX(leftEdge(screen));
    right.setX(rightEdge(screen));
}

void TopBar::buildLevel() {
    const Group level = left.addGroup(ringCentre);
    xpRing = ui::ProgressRing(kit, level);
    levelText = {level, {.font = theme::headingFont, .size = 32}, {1, 1.5}, Colour::grey(0, 0.7)};
    topLevelStar = kit.getImage(level, "whitestar", {}, Size{36, 36}).setFill(theme::UIColour5);
    visitsBadge = Badge(kit, level, {28, -26}, 13);
    // The rectangle is fully clear, so it is made hit-testable explicitly in order to catch taps
    // on the ring.
    onControlTap(level.addRect({}, {2 * ringReach, 2 * ringReach}).setAlpha(0).setHitTestable(true),
                 [this](const TouchEvent&) { tapped.emit(HudControl::levelRing); });
}

void TopBar::buildFigures() {
    const Image picture = kit.getImage(left, "topbarleft", {260, lineY}).setScale(0.5);
    // One picture serves two controls: a tap is converted to the picture's own coordinates, and x
    // up to 80 means demand, anything beyond it happiness.
    onControlTap(picture, [this, picture](const TouchEvent& event) {
        tapped.emit(picture.contentToLocal(event.position).x <= 80 ? HudControl::demand
                                                                   : HudControl::happiness);
    });

    constexpr std::array colours{Colour{0, 0.8, 0}, Colour{0.3, 0.6, 0.9}, Colour{0.8, 0.8, 0}};
    // The index order is residential, commercial, industrial, and must match the fills in
    // refreshDemandBars.
    for (std::size_t index = 0; index < demandBars.size(); ++index)
        demandBars[index] = ui::newStatsBar({.group = left,
                                             .position = {108, 16.5 + 8.0 * index},
                                             .dimensions = {90, index == 1 ? 6.5 : 7},
                                             .scale = 0.01,
                                             .strokeWidth = 0,
                                             .transparent = true,
                                             .color = colours[index]});
    populationCounter = {kit, left, 240, 88, 1e6};
    happinessCounter = {kit, left, happinessX, happinessRoom, {}, "%"};
}

void TopBar::buildPurse() {
    kit.getImage(right, "topbarright", {-196, lineY + 1}).setScale(0.5).swallowTouches();
    diamondsCounter = {kit, right, diamondsX, 64, 1e9};
    goldCounter = {kit, right, -260, 72, 1e9};
    moneyCounter = {kit, right, -148, 138, 1e12};
    saveIcon = kit.getImage(right, "save", {-12.5, 64}, Size{30, 30}).setAlpha(0);
    saveInternetIcon = kit.getImage(right, "saveinternet", {-12.5, 64}, Size{30, 30}).setAlpha(0);
}

// With originX and cornerOffset at 0 and a width of 960, the left figures end at 368 + 52 = 420
// and the right ones start at 950 - 363 = 587.
TopBar::FigureReach TopBar::figureReach(const ScreenMetrics& screen) {
    return {leftEdge(screen) + happinessX + happinessRoom, rightEdge(screen) + diamondsX};
}

// Worked out from the screen alone, so it needs no built bar. With all offsets at 0 the area runs
// from (10, 15) to (70, 75).
Bounds TopBar::ringBounds(const ScreenMetrics& screen) {
    const Point centre = Point{leftEdge(screen), screen.originY} + ringCentre;
    return {centre.x - ringReach, centre.y - ringReach, centre.x + ringReach, centre.y + ringReach};
}

// The offsets are measured from the right group's origin, so the result follows the last layOut.
Point TopBar::iconPosition(Currency kind) const {
    const double x = kind == Currency::money ? -105 : kind == Currency::gold ? -225 : -340;
    return right.localToContent({x, lineY - 20});
}

void TopBar::refreshCounters() {
    updateCounters(&Counter::countTo);
}

void TopBar::rewriteCounters() {
    updateCounters(&Counter::set);
}

// The member pointer chooses between counting and writing at once for the money, gold, diamonds
// and population.
void TopBar::updateCounters(void (Counter::*update)(double)) {
    (moneyCounter.*update)(gameStats.getMoney());
    (goldCounter.*update)(gameStats.getGold());
    (diamondsCounter.*update)(gameStats.getDiamonds());
    (populationCounter.*update)(gameStats.residential);
    // Happiness is written at once in either case, as a percentage held between 50 and 150: 1.234
    // shows as 123, and 2 as 150.
    happinessCounter.set(roundHalfUp(mclamp(gameStats.rt_Happiness, 0.5, 1.5) * 100));
    showLevel();
}

void TopBar::showLevel() const {
    const bool isTop = gameStats.level >= limits::maxLevel;
    topLevelStar.setVisible(isTop);
    levelText.setText(isTop ? "" : std::to_string(gameStats.level));
    // The number and its shadow are fitted alike to a width of 38, stretched by at most 1.3: a
    // text 20 wide gets 1.3, one 50 wide gets 0.76. At the top level the text is empty and the
    // star stands in its place.
    for (const Text& text : {levelText.text, levelText.shadow})
        text.setXScale(std::min(1.3, divideOr(38, text.textWidth(), 1)));
}

void TopBar::startLevel() {
    xpRing.goTo(0, 0ms);
    // Forgetting the last experience makes the next refresh move the emptied ring even if the
    // figure has not changed.
    xpShown.reset();
    showLevel();
}

void TopBar::refreshExperienceRing(double fraction) {
    if (std::exchange(xpShown, gameStats.xp) != gameStats.xp)
        xpRing.goTo(fraction, 1000ms);
}

void TopBar::refreshDemandBars() {
    // The fills go into the record on every call, even when the early return below leaves the bars
    // alone. On the first call fillsShown is empty, so the bars are always drawn then.
    const auto fills = demandFills(gameStats.residential, gameStats.commercial, gameStats.industrial);
    gameStats.residentialPercent = fills[0];
    gameStats.commercialPercent = fills[1];
    gameStats.industrialPercent = fills[2];
    if (std::exchange(fillsShown, fills) == fills)
        return;
    for (std::size_t index = 0; index < fills.size(); ++index)
        demandBars[index].bar().to(500ms).xScale(fills[index]).alpha(1).easing(ease::inSine);
}

void TopBar::showSaveIcon(bool isOn) const {
    // This must come before the save icon is changed, since its old alpha tells a first true from
    // a second. The first shows the save icon alone, the second adds the upload's.
    saveInternetIcon.setAlpha(isOn && saveIcon.alpha() > 0 ? 0.75 : 0);
    saveIcon.setAlpha(isOn ? 0.75 : 0);
}

void TopBar::showNewVisits(double count) {
    newVisits += count;
    visitsBadge.show(newVisits);
}

// Adding the negated total brings the count to 0 and updates the badge along the same path.
void TopBar::clearNewVisits() {
    showNewVisits(-newVisits);
}

} // namespace plotmere
