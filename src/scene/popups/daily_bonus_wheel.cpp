#include "scene/popups/daily_bonus_wheel.hpp"

#include "city/simulation/simulation.hpp"
#include "city/storage/map_saver.hpp"
#include "frame/ui/buttons.hpp"
#include "render/ambient/fireworks.hpp"
#include "render/pictures/emitters.hpp"
#include "scene/events/currencies.hpp"
#include "scene/hud/hud.hpp"
#include "scene/hud/message_bar.hpp"
#include "scene/popups/reward_popups.hpp"
#include "state/data_server.hpp"

namespace plotmere {
namespace {

constexpr double segmentAngle = 30;
constexpr double restingAngle = segmentAngle / 2;
constexpr double wheelScale = 0.85;
constexpr Point wheelCentre{};
constexpr Point buttonPlace{0, 232};

} // namespace

void DailyBonusWheel::showDailyBonusWheel() {
    const ui::Kit& kit = use.kit;
    draw = drawWheelPrizes(use.gameStats.daysPlayed, use.random);
    isSpun = false;
    // Its title stands over the top bar's figures.
    popup = use.popups.open(250ms, {}, use.hud.uiTopButtons);

    const Image rays = kit.getImage(popup, "sunburst", wheelCentre).setScale(3.5).setAlpha(0);
    rays.to(600ms).alpha(0.5);
    rays.to(60s).rotation(-360).repeat();
    addWheel();
    kit.getImage(popup, "dailybonusticker", wheelCentre - Point{0, 285 * wheelScale}).setScale(0.5);
    addTexts();
    const auto onButton = [this](const ui::PressEvent& event) {
        if (event.phase != ui::PressPhase::press)
            spin(5);
    };
    spinButton = ui::newButton(
        kit,
        {.group = popup, .position = buttonPlace, .isPurchase = true, .icon = "next", .onEvent = onButton});
}

void DailyBonusWheel::addWheel() {
    wheel = popup.addGroup(wheelCentre).setScale(wheelScale).setRotation(restingAngle);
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
    use.kit.getImage(segment, frameOf(prize.kind), {0, -200}, Size{50, 50}).setRotation(-90);
    const Group label = segment.addGroup({0, -165}).setRotation(-90);
    const std::string amount = (isMoney ? "$" : "") + use.kit.commaValue(prize.amount);
    const ui::ShadowedText lines(label,
                                 {.text = amount, .font = theme::blackFont, .size = isMoney ? 30.0 : 36.0},
                                 {1, 2}, Colour::grey(0, 0.45));
}

void DailyBonusWheel::addTexts() const {
    const ui::Kit& kit = use.kit;
    const double height = kit.screen.H;
    popup.addRect({0, height / 2 - 80}, {3 * kit.screen.W, 160})
        .setFill(Gradient{engine::transparent, engine::black});
    if (use.gameStats.daysPlayed > 0)
        use.popups.addLine({-330, buttonPlace.y},
                           kit.translate("days played") + " " + kit.commaValue(use.gameStats.daysPlayed), 18);
    use.popups.addLine({310, buttonPlace.y}, kit.translate("play daily for bigger bonuses"), 18);

    const double titleY = -232 - (height > 600 ? (height - 560) / 4 : 0);
    use.popups.addTitle({0, titleY}, kit.translate("DAILY BONUS"), kit.language.isEnglish() ? 1.4 : 1);
    use.popups.addLine({0, titleY + 50}, kit.translate("your daily bonus is ready — spin the wheel!"), 34,
                       theme::headingFont);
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
        ui::addButton(use.kit, popup, buttonPlace, "CLOSE", close).from(150ms).alpha(0);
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
