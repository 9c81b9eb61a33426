/*
 * Builds the tappable offer icons above the two ends of the bottom bar, then fades, hides or
 * updates them. After a delay, build() puts free gold on the right and stacks the others on the
 * left, leaving out offers that the game's record rules out. Each icon starts from the parts
 * addSideIcon makes, and a tap on its picture is emitted as a HudControl. The handles kept by
 * build() are what the later calls work on, so they have nothing to act on before it has run.
 */
#include "scene/hud/side_icons.hpp"

#include "frame/ui/effects.hpp"
#include "render/pictures/emitters.hpp"
#include "scene/events/bonus_buildings.hpp"
#include "scene/hud/bottom_bar.hpp"
#include "state/game_stats.hpp"

namespace plotmere {
namespace {

constexpr double iconSize = 65;

/// Drawn: live, and neither it nor a group that holds it hidden or clear.
bool isShown(Node node) {
    // Without this test a dead handle would skip the loop below and count as shown.
    if (!node)
        return false;
    for (; node; node = node.parent())
        if (!node.isVisible() || node.alpha() <= 0)
            return false;
    return true;
}

void addSunburst(const ui::Kit& kit, const Group& icon, bool isNight) {
    const Image rays = kit.getImage(icon, "sunburstiap", {}, Size{90, 90});
    rays.setAlpha(isNight ? 0.6 : 1).setEffect(effects::brightness(0));
    rays.to(10s).rotation(360).repeat();
    rays.to(2000ms).scale(0.7).easing(ease::continuousLoop).delay(1000ms).repeat();
    rays.to(2000ms).effect("intensity", 0.3).easing(ease::continuousLoop).repeat();
}

} // namespace

SideIcons::SideIcons(const ui::Kit& kit, const BottomBar& bar, const GameStats& gameStats,
                     const HudTaps& tapped)
    : kit(kit), bar(bar), gameStats(gameStats), tapped(tapped), scope(kit.scheduler()) {}

void SideIcons::buildSideIcons(Millis delay) {
    // While firstLoad is set, the call schedules itself again every 10 seconds and builds nothing.
    scope.after(delay, [this] {
        if (gameStats.firstLoad)
            buildSideIcons(10s);
        else
            build();
    });
}

void SideIcons::build() {
    const Parts freeGold = addSideIcon(bar.right, 0, HudControl::freeGold, "freegold");
    freeGold.picture.setX(5);
    freeGold.dot.setY(-30);
    // Built clear, and stays so until showFreeGold fades it in.
    freeGoldIcon = freeGold.icon.setAlpha(0);

    // Counts the left icons really built, so the stack has no gaps: without a bonus building, the
    // secure-city icon takes place 0 and the daily bonus place 1.
    int place = 0;
    if (gameStats.showBonusBuildings && nextBonusGroup(gameStats)) {
        const Parts bonus = addSideIcon(bar.left, place++, HudControl::bonusBuilding, "freebuilding");
        bonusBuildingIcon = bonus.icon;
        bonusDot = bonus.dot;
        bonusCountdown = bonusBuildingIcon.addText(
            {.position = {0, 27}, .font = theme::headingFont, .size = 11.5, .colour = {0.9, 0.8, 0.35}});
        showBonusCountdown(secondsToBonusBuilding(gameStats));
    }
    if (gameStats.email.empty()) {
        const Parts secure = addSideIcon(bar.left, place++, HudControl::secureCity, "securecity");
        secure.picture.setScale(0.9);
        secureCityIcon = secure.icon;
    }
    addDailyBonusIcon(place);
}

SideIcons::Parts SideIcons::addSideIcon(const Group& stack, int place, HudControl control,
                                        std::string_view frame) const {
    // Places rise by one icon size: 0, 1 and 2 lie at y = -70, -135 and -200.
    const Group icon = stack.addGroup({stack == bar.left ? 40.0 : 0.0, -70.0 - iconSize * place});
    icon.toBack();
    addSunburst(kit, icon, gameStats.isNight);
    const Image picture = kit.getImage(icon, frame, {}, Size{iconSize, iconSize});
    onControlTap(picture, [this, control](const TouchEvent&) { tapped.emit(control); });
    const Image dot = kit.getImage(icon, "roundallredwarning", {25, -25}, Size{20, 20}).setAlpha(0.75);
    dot.to(1000ms).scale(1.1).alpha(1).easing(ease::continuousLoop).repeat();
    return {icon, picture, dot};
}

SideIcons::Parts SideIcons::addDailyBonusIcon(int place) {
    const Parts daily = addSideIcon(bar.left, place, HudControl::dailyBonus, "dailybonus");
    dailyBonusIcon = daily.icon.setAlpha(0);
    const Group turning = dailyBonusIcon.addGroup();
    // Twelve emitters, 30 degrees apart. Each sits off the middle of its own rotated group, so
    // together they form a circle. They stay stopped until offerDailyBonus.
    for (int degrees = 30; degrees <= 360; degrees += 30)
        dailyBonusEmitters.push_back(
            addEffect(turning.addGroup().setRotation(degrees), "dailybonusicon", {0, 10}).stop());
    // Moving the picture into the turning group makes it spin with the emitters. That group was
    // added after the dot, so the dot must be brought to the front again.
    turning.insert(daily.picture);
    turning.to(5000ms).rotation(360).repeat();
    daily.dot.toFront();
    return daily;
}

void SideIcons::showFreeGold(bool isOffered, Millis time) {
    // The handle is tested first, so a call before the build leaves the flag alone and the same
    // offer can still take effect later.
    if (!freeGoldIcon || std::exchange(isFreeGoldOffered, isOffered) == isOffered)
        return;
    // Ends a fade still running the other way, which would otherwise compete with the new one.
    freeGoldIcon.cancelTweens();
    freeGoldIcon.to(time).alpha(isOffered ? 1 : 0);
}

bool SideIcons::offerDailyBonus() const {
    for (const Emitter& emitter : dailyBonusEmitters)
        emitter.start();
    dailyBonusIcon.to(500ms).alpha(1);
    return dailyBonusIcon.isLive();
}

void SideIcons::hideDailyBonus() const {
    dailyBonusIcon.cancelTweens();
    dailyBonusIcon.to(100ms).alpha(0);
}

bool SideIcons::showBonusCountdown(double secondsLeft) const {
    bonusCountdown.setText(countdownText(secondsLeft));
    bonusDot.setVisible(secondsLeft == 0);
    return bonusBuildingIcon.isLive();
}

std::optional<double> SideIcons::leftStackEdge() const {
    // The left icons share one x, so the first that shows gives the edge for all, half an icon
    // (32.5) right of its middle.
    for (const Group& icon : {bonusBuildingIcon, secureCityIcon, dailyBonusIcon})
        if (isShown(icon))
            return icon.localToContent({}).x + iconSize / 2;
    return {};
}

std::optional<double> SideIcons::rightStackEdge() const {
    if (!freeGoldIcon.isLive())
        return {};
    return freeGoldIcon.localToContent({}).x - iconSize / 2;
}

void SideIcons::fadeBonusBuildingIconIn() const {
    bonusBuildingIcon.setAlpha(0).to(3000ms).alpha(1);
}

} // namespace plotmere
