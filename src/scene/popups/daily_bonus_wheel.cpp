#include "scene/popups/daily_bonus_wheel.hpp"

#include "city/simulation/simulation.hpp"
#include "city/storage/map_saver.hpp"
#include "frame/core/numbers.hpp"
#include "frame/ui/buttons.hpp"
#include "render/ambient/fireworks.hpp"
#include "render/pictures/emitters.hpp"
#include "scene/events/currencies.hpp"
#include "scene/hud/hud.hpp"
#include "scene/hud/message_bar.hpp"
#include "scene/hud/top_bar.hpp"
#include "scene/popups/reward_popups.hpp"
#include "state/data_server.hpp"

namespace plotmere {
namespace {

constexpr double segmentAngle = 30;
constexpr double restingAngle = segmentAngle / 2;
constexpr double wheelScale = 0.85;
constexpr Point buttonPlace{0, 232};
constexpr double titleToLine = 50;
// From the wheel's centre, in its own units.
constexpr double iconRadius = 200, iconSize = 50, amountRadius = 165;
/// The coin at the centre, and a little room around it.
constexpr double hubRadius = 74;
/// Between an amount and its icon.
constexpr double amountGap = 3;

// From the wheel's centre, in the pop-up's units.
constexpr double wheelRadius = 300 * wheelScale;
constexpr double pointerY = -285 * wheelScale;

// Half the heights of the pointer and of the line under the title with its descenders.
constexpr double pointerHalfHeight = 31, lineHalfHeight = 18;
/// Where the title stands when its line is to clear the pointer.
constexpr double raisedTitleY = pointerY - pointerHalfHeight - lineHalfHeight - titleToLine;
/// From the raised title's top to the wheel's bottom edge.
constexpr double raisedHeight = wheelRadius - (raisedTitleY - RewardPopups::titleHalfHeight);

/// Of the dark band along the bottom of the screen.
constexpr double bandHeight = 160;

// The side lines' places beside the spin button, and how far they keep from the bottom bar's buttons and
// the wheel's rim, and from the side icons, in content points.
constexpr Point daysPlace{-330, buttonPlace.y}, dailyPlace{310, buttonPlace.y};
constexpr double sideLineGap = 6, sideIconGap = 10;

} // namespace

DailyBonusWheel::Layout DailyBonusWheel::layOut(double screenHeight) {
    const double titleY = -232 - (screenHeight > 600 ? (screenHeight - 560) / 4 : 0);
    // How far the line under the title reaches down over the pointer.
    const double overlap = titleY + titleToLine + lineHalfHeight - (pointerY - pointerHalfHeight);
    if (overlap <= 0)
        return {.titleY = titleY};
    // Where the screen has room, the title stays where its height puts it, and the wheel moves down under
    // it as far as the line needs to clear the pointer.
    if (overlap + wheelRadius <= screenHeight / 2)
        return {.wheelCentre = {0, overlap}, .titleY = titleY - overlap};
    // Lower, the wheel would leave the screen, and on a screen 540 high the top bar's figures would show
    // through the title. The title and its line stand above the pointer instead, the whole scaled to fit
    // between the figures and the bottom edge where it must, and moved down from the centre as far as the
    // title needs to clear the figures.
    const double scale = std::min(1.0, (screenHeight - TopBar::figuresBottom) / raisedHeight);
    const double wheelY = std::max(0.0, TopBar::figuresBottom - screenHeight / 2 +
                                            (RewardPopups::titleHalfHeight - raisedTitleY) * scale);
    return {.wheelCentre = {0, wheelY}, .scale = scale, .titleY = raisedTitleY};
}

void DailyBonusWheel::showDailyBonusWheel() {
    const ui::Kit& kit = use.kit;
    draw = drawWheelPrizes(use.gameStats.daysPlayed, use.random);
    isSpun = false;
    layout = layOut(kit.screen.H);
    popup = use.popups.open(250ms);

    back = addContents();
    const Image rays = kit.getImage(back, "sunburst").setScale(3.5).setAlpha(0);
    rays.to(600ms).alpha(0.5);
    rays.to(60s).rotation(-360).repeat();
    markBackdrop(rays);
    addWheel(back);
    kit.getImage(back, "dailybonusticker", {0, pointerY}).setScale(0.5);
    addTexts();
    const auto onButton = [this](const ui::PressEvent& event) {
        if (event.phase != ui::PressPhase::press)
            spin(5);
    };
    spinButton = ui::newButton(
        kit,
        {.group = front, .position = buttonPlace, .isPurchase = true, .icon = "next", .onEvent = onButton});
    use.popups.showContents([this] { fitToScreen(); });
}

void DailyBonusWheel::fitToScreen() {
    const ScreenMetrics& screen = use.kit.screen;
    layout = layOut(screen.H);
    for (const Group& group : {back, front})
        group.setPosition(layout.wheelCentre).setScale(layout.scale);
    heading.setY(layout.titleY);
    band.setPosition({0, screen.H / 2 - bandHeight / 2}).setSize({3 * screen.W, bandHeight});
    placeSideLine(daysLine, daysPlace, true);
    placeSideLine(dailyLine, dailyPlace, false);
}

void DailyBonusWheel::placeSideLine(const Group& line, Point place, bool isLeft) const {
    if (!line.isLive())
        return;
    line.setPosition(place).setXScale(1);
    const Bounds drawn = line.contentBounds();
    const std::optional<double> barTop =
        use.hud.bottomBar.topOfButtonsUnder(drawn.xMin - sideLineGap, drawn.xMax + sideLineGap);
    if (!barTop || drawn.yMax + sideLineGap <= *barTop)
        return;

    // Raised just clear of the buttons, the line stands between the wheel's rim at its height and the side
    // icons, or the edge of the screen, and is narrowed if it must to fit there.
    const ScreenMetrics& screen = use.kit.screen;
    const double rise = drawn.yMax + sideLineGap - *barTop;
    const Point hub = front.localToContent();
    const double radius = wheelRadius * layout.scale;
    const double below = std::max(0.0, drawn.yMin - rise - hub.y);
    const double rim = below < radius ? std::sqrt(radius * radius - below * below) + sideLineGap : 0;
    const std::optional<double> stack =
        isLeft ? use.hud.sideIcons.leftStackEdge() : use.hud.sideIcons.rightStackEdge();
    const double outer = isLeft  ? stack ? *stack + sideIconGap : screen.originX + sideLineGap
                         : stack ? *stack - sideIconGap
                                 : screen.originX + screen.W - sideLineGap;
    const double lowest = isLeft ? outer : hub.x + rim, highest = isLeft ? hub.x - rim : outer;
    if (highest <= lowest)
        return;
    const double squeeze = std::min(1.0, (highest - lowest) / drawn.width());
    const double halfWidth = drawn.width() * squeeze / 2;
    const double centre = std::max(lowest + halfWidth, std::min(drawn.centre().x, highest - halfWidth));
    const Point origin = line.localToContent();
    const Point raised{centre - (drawn.centre().x - origin.x) * squeeze, origin.y - rise};
    line.setPosition(front.contentToLocal(raised)).setXScale(squeeze);
}

Group DailyBonusWheel::addContents() const {
    return popup.addGroup(layout.wheelCentre).setScale(layout.scale);
}

void DailyBonusWheel::addWheel(const Group& parent) {
    wheel = parent.addGroup().setScale(wheelScale).setRotation(restingAngle);
    const Image disc = wheel.addImage("images/dailybonus.png", Size{600, 600});
    segments.clear();
    sparks.clear();
    for (int place = 1; const WheelPrize& prize : draw.prizes) {
        const double angle = place++ * segmentAngle - restingAngle;
        const Group holder = wheel.addGroup().setRotation(angle);
        holder.toBack();
        sparks.push_back(addEffect(holder, "dailybonus", {0, -250}).stop());
        addSegment(segments.emplace_back(wheel.addGroup().setRotation(angle)), prize);
    }
    disc.onTouch([this, disc, isHeld = false](const TouchEvent& event) mutable {
        if (event.phase == TouchPhase::began) {
            isHeld = true;
            disc.takeFocus(event.id);
        } else if (event.isOver() && isHeld) {
            spin(turnsOfSwipe(event.moved().length()));
        }
        return true;
    });
}

void DailyBonusWheel::addSegment(const Group& segment, const WheelPrize& prize) const {
    const bool isMoney = prize.kind == Currency::money;
    use.kit.getImage(segment, frameOf(prize.kind), {0, -iconRadius}, Size{iconSize, iconSize})
        .setRotation(-90);
    const Group label = segment.addGroup().setRotation(-90);
    const std::string amount = (isMoney ? "$" : "") + use.kit.commaValue(prize.amount);
    const ui::ShadowedText lines(label,
                                 {.text = amount, .font = theme::blackFont, .size = isMoney ? 30.0 : 36.0},
                                 {1, 2}, Colour::grey(0, 0.45));
    // Centred at its place, an amount of more than one figure would run into its icon: it moves in until it
    // clears the icon, and one longer than the way from the hub to the icon is squeezed, as the top bar's
    // counters are.
    constexpr double iconEdge = iconRadius - iconSize / 2 - amountGap;
    const double length = lines.text.textWidth();
    const double squeeze = std::min(1.0, divideOr(iconEdge - hubRadius, length, 1));
    label.setScale(squeeze, 1).setY(-std::min(amountRadius, iconEdge - length * squeeze / 2));
}

void DailyBonusWheel::addTexts() {
    const ui::Kit& kit = use.kit;
    // The band lies along the bottom edge of the screen, whatever the scale of the rest.
    band = popup.addRect({}, {}).setFill(Gradient{engine::transparent, engine::black});
    markBackdrop(band);
    front = addContents();
    daysLine = {};
    if (use.gameStats.daysPlayed > 0) {
        daysLine = front.addGroup(daysPlace);
        use.popups.addLine(daysLine, {},
                           kit.translate("days played") + " " + kit.commaValue(use.gameStats.daysPlayed), 18);
    }
    dailyLine = front.addGroup(dailyPlace);
    use.popups.addLine(dailyLine, {}, kit.translate("play daily for bigger bonuses"), 18);

    heading = front.addGroup({0, layout.titleY});
    use.popups.addTitle(heading, {}, kit.translate("DAILY BONUS"), kit.language.isEnglish() ? 1.4 : 1);
    use.popups.addLine(heading, {0, titleToLine},
                       kit.translate("your daily bonus is ready — spin the wheel!"), 34, theme::headingFont);
}

void DailyBonusWheel::spin(int turns) {
    if (std::exchange(isSpun, true))
        return;
    spinButton.to(150ms).alpha(0).removeAtEnd();
    for (const Emitter& emitter : sparks)
        killEmitter(emitter.start(), 10s);
    for (const Group& segment : segments)
        if (segment != segments[draw.winner - 1])
            segment.to(1500ms).delay(3500ms).alpha(0.1);

    const auto offerClose = [this] {
        const auto close = [this] { use.popups.close([this] { pay(); }); };
        ui::addButton(use.kit, front, buttonPlace, "CLOSE", close).from(150ms).alpha(0);
        use.fireworks.addFireworks(10);
    };
    wheel.to(5500ms)
        .rotation(turns * 360 - draw.winner * segmentAngle + restingAngle)
        .easing(ease::outCubic)
        .onComplete(offerClose);
}

void DailyBonusWheel::pay() const {
    const ui::Kit& kit = use.kit;
    const auto [kind, amount] = draw.won();
    const auto describe = [&, kind = kind, figure = kit.commaValue(amount)](const std::string& gold,
                                                                            const std::string& diamonds) {
        return kind == Currency::money ? "$" + figure
                                       : figure + " " + (kind == Currency::gold ? gold : diamonds);
    };
    credit(use.gameStats, kind, amount);
    use.dataServer.logEvent("daily bonus: " + describe("gold", "diamonds"));
    use.hud.animateResourcesIcon(kind, amount);
    use.simulation.newDay();
    use.mapSaver.saveMap();
    use.messages.addMessage(kit.translate("daily bonus") + ": " +
                                describe(kit.translate("gold"), kit.translate("diamonds")),
                            5000ms);
}

} // namespace plotmere
