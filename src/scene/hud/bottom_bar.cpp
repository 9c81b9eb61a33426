/*
 * Builds the bar at the bottom of the screen: two sides of buttons, two pop-up columns and the
 * badges on them. The constructor only makes the groups, so `build` must run before the buttons
 * can be placed or changed. Each button is kept in one map under its control, with its picture
 * attached to its group, and the other methods find both through `button` and `faceOf`. Taps are
 * not handled here but sent on through `tapped`, apart from one beside an open column, which
 * closes it.
 */
#include "scene/hud/bottom_bar.hpp"

#include "engine/input/events.hpp"
#include "frame/ui/effects.hpp"
#include "frame/ui/texts.hpp"
#include "state/game_stats.hpp"

namespace plotmere {
namespace {

using enum HudControl;

constexpr Point badgeCorner{21, -21};

struct ButtonPlace {
    HudControl control;
    Icon icon;
    /// From the origin of its side of the bar.
    double x;
    double size = theme::iconSize;
};

constexpr auto leftButtons = std::to_array<ButtonPlace>({
    {build, Icon::build, 40, 65},
    {transport, Icon::transport, 102},
    {terrain, Icon::terrain, 162},
    {eyeTool, Icon::eye, 222},
    {grid, Icon::grid, 282},
});

constexpr auto rightButtons = std::to_array<ButtonPlace>({
    {advisor, Icon::info, -240},
    {stats, Icon::stats, -180},
    {warehouse, Icon::warehouse, -120},
    {menu, Icon::menu, -60},
    {leaderboard, Icon::leaderboard, 2.5, 65},
});

/// The picture of a button, attached to its group.
struct Face {
    // Kept with the group so that the picture can be swapped later without searching the group's
    // children.
    Image image;
};

} // namespace

void setLeaderboardIcon(const ui::Kit& kit, const Image& button, bool isOnline) {
    button.setPicture(iconPicture(kit, isOnline ? Icon::leaderboard : Icon::offline));
    if (isOnline)
        button.clearEffect();
    else
        button.setEffect(effects::grayscale());
}

// The sides are groups of their own, so `layOut` can move each one as a whole when the screen
// changes.
BottomBar::BottomBar(const ui::Kit& kit, const Group& group, const GameStats& gameStats,
                     const HudTaps& tapped)
    : left(group.addGroup()),
      right(group.addGroup()),
      kit(kit),
      group(group),
      gameStats(gameStats),
      tapped(tapped),
      icons(loadIconSheet(kit)) {}

void BottomBar::build() {
    for (const auto& [control, icon, x, size] : leftButtons)
        buttons[control] = addButton(left, control, icon, {x, 0}, size);
    for (const auto& [control, icon, x, size] : rightButtons)
        buttons[control] = addButton(right, control, icon, {x, 0}, size);
    if (gameStats.level < GameStats::establishedLevel)
        addHelpButton();
    refreshEyeToolButton();
    addEyeToolLabel();

    // The columns read the place and picture of the button that opens them, so they come after the
    // buttons.
    terrainColumn = addColumn(
        terrain,
        {{water, Icon::water}, {textures, Icon::texture}, {trees, Icon::trees}, {bulldoze, Icon::bulldoze}});
    menuColumn = addColumn(menu, {{notifications, Icon::notifications},
                                  {cityMap, Icon::cityMap},
                                  {achievements, Icon::achievements},
                                  {hideInterface, Icon::hideInterface},
                                  {settings, Icon::settings}});

    // Written out in full because inside the class the bare name means this method.
    newBuildingsBadge = Badge(kit, button(HudControl::build), badgeCorner);
    warehouseBadge = Badge(kit, button(warehouse), badgeCorner);
    notificationBadge = Badge(kit, button(menu), badgeCorner);
    // The notifications button is made along with the menu column, so this badge cannot be added
    // before it.
    notificationEntryBadge = Badge(kit, button(notifications), badgeCorner);
    advisorWarningBadge =
        kit.getImage(button(advisor), "roundallredwarning", badgeCorner, Size{22, 22}).setVisible(false);
}

void BottomBar::layOut() const {
    const ScreenMetrics& screen = kit.screen;
    left.setX(screen.originX + screen.cornerOffset);
    // With an origin of 0, a width of 1000 and a corner offset of 20, this side starts at 940,
    // which puts the menu button at 880.
    right.setX(screen.originX + screen.W - screen.cornerOffset - 40);
    // Help hangs directly in the bar's group, so it is centred apart from the sides. It exists
    // only if the city was below the established level when the bar was built.
    button(help).setX(screen.centre().x);
}

// Finds the highest top edge among the live buttons that overlap a span, or nothing if none does.
// Help and the columns' entries are left out. Touching edges do not count: for 100 to 200, a
// button from 190 to 230 is taken and one from 200 to 240 is not.
std::optional<double> BottomBar::topOfButtonsUnder(double xMin, double xMax) const {
    std::optional<double> top;
    for (const auto* const side : {&leftButtons, &rightButtons})
        for (const ButtonPlace& place : *side) {
            const Group holder = button(place.control);
            const Bounds drawn = holder.contentBounds();
            if (holder.isLive() && drawn.xMax > xMin && drawn.xMin < xMax)
                top = std::min(top.value_or(drawn.yMin), drawn.yMin);
        }
    return top;
}

Group BottomBar::addButton(const Group& parent, HudControl control, Icon icon, Point position, double size) {
    const Group holder = parent.addGroup(position);
    const Image image = addIcon(kit, holder, icon, {}, size);
    holder.attach<Face>(Face{image});
    // The handler holds `this`, so the bar must stay where it is in memory for as long as its
    // buttons can be tapped.
    onControlTap(image, [this, control](const TouchEvent&) { tapped.emit(control); });
    return holder;
}

void BottomBar::addHelpButton() {
    const Group holder = buttons[help] = addButton(group, help, Icon::help, {});
    // Behind both sides, so the rays do not cover their buttons.
    holder.toBack();
    const Image rays = kit.getImage(holder, "sunburst", {}, Size{90, 90}).setBlend(Blend::screen);
    // The time of day is read only once, when the button is made.
    rays.setAlpha(gameStats.isNight ? 0.6 : 1).toBack();
    rays.to(15s).rotation(360).repeat();
}

void BottomBar::addEyeToolLabel() {
    eyeToolLabel = left.addGroup({button(eyeTool).x(), -54}).setAlpha(0);
    eyeToolLabel.addRoundedRect({}, {190, 36}, 18).setFill(theme::UIColour3.withAlpha(0.75));
    // Set left of the middle to leave room for the close icon.
    eyeToolText = eyeToolLabel.addText({.position = {-12, 0}, .font = theme::headingFont}).setXScale(1.2);
    kit.getImage(eyeToolLabel, "close", {76, 0}, Size{24, 24});
    onControlTap(eyeToolLabel, [this](const TouchEvent&) { tapped.emit(HudControl::eyeToolLabel); });
}

Group BottomBar::addColumn(HudControl opener, std::initializer_list<std::pair<HudControl, Icon>> entries) {
    const Group column = button(opener).parent().addGroup(button(opener).position()).setVisible(false);
    // An unseen sheet reaching three content sizes each way from the button, so that it covers the
    // screen from either corner. It must be made hit-testable because it is transparent, and added
    // first so that the entries lie over it.
    column.addRect({}, {6 * contentSize.width, 6 * contentSize.height})
        .setAlpha(0)
        .setHitTestable(true)
        .onTouchEnded([this] { hidePopupColumns(); });

    // The panel reaches down behind the button that opens it.
    const double rise = theme::iconSize * static_cast<double>(entries.size());
    // The panel runs from 31 above the top entry's middle to 31 below the opener's.
    column.addRoundedRect({0, -rise / 2}, {62, rise + 62}, 30).setFill(theme::UIFill).setAlpha(0.75);
    // The panel covers the real button, so a copy of its picture is drawn on top.
    column.addImage(faceOf(opener).picture(), faceOf(opener).size());
    // The first entry stands at the top, and the last one icon size above the opener.
    double y = -rise;
    for (const auto& [control, icon] : entries) {
        buttons[control] = addButton(column, control, icon, {0, y});
        y += theme::iconSize;
    }
    return column;
}

Group BottomBar::button(HudControl control) const {
    // Looks up without inserting: a control that was never added gives an empty group, and
    // `faceOf` then gives an empty image.
    const auto found = buttons.find(control);
    return found == buttons.end() ? Group() : found->second;
}

Image BottomBar::faceOf(HudControl control) const {
    const auto* face = button(control).attached<Face>();
    return face ? face->image : Image();
}

void BottomBar::setButtonsVisible(bool isVisible) const {
    // This covers the columns' entries too, but not the columns themselves, so showing the buttons
    // does not open a column.
    for (const auto& [control, holder] : buttons)
        holder.setVisible(isVisible);
}

void BottomBar::showColumn(HudControl opener) const {
    // Any opener other than terrain shows the menu column.
    const Group column = opener == terrain ? terrainColumn : menuColumn;
    // Raised at each level in turn. Without lifting the side as well, the right side, added later,
    // would stay above the terrain column and its sheet.
    for (const Group& holder : {column.setVisible(true), column.parent(), group})
        holder.toFront();
}

void BottomBar::hidePopupColumns() const {
    terrainColumn.setVisible(false);
    menuColumn.setVisible(false);
}

void BottomBar::refreshEyeToolButton() const {
    faceOf(eyeTool).setPicture(iconPicture(kit, gameStats.enhancedEyeTool ? Icon::enhancedEye : Icon::eye));
}

void BottomBar::setEyeToolLabel(std::string_view text) const {
    // With no text the old words stay on while the label fades out. The font size is set again
    // before each fit, so that every label starts from full size.
    if (!text.empty())
        eyeToolText.setText(text)
            .setFontSize(kit.language.script() == Script::cjk ? 18 : 24)
            .shrinkToFit({118, 34});
    eyeToolLabel.cancelTweens();
    eyeToolLabel.to(100ms).alpha(text.empty() ? 0 : 1);
}

void BottomBar::setLeaderboardIcon(bool isOnline) const {
    // Qualified because the method of the same name hides the free function.
    plotmere::setLeaderboardIcon(kit, faceOf(leaderboard), isOnline);
}

void BottomBar::showCityAdvisorWarning(bool isOn) const {
    // During the tutorial the badge is left as it is, whichever way the call goes.
    if (!gameStats.firstLoad)
        advisorWarningBadge.setVisible(isOn);
}

void BottomBar::refreshWarehouseBadge() const {
    const int count = gameStats.warehouse.getCountOfBuildings();
    // The count is written even while the badge is hidden, so it is right whenever the badge
    // appears.
    warehouseBadge.setAlpha(count > 0 && gameStats.level >= GameStats::establishedLevel ? 1 : 0)
        .setCount(count);
}

void BottomBar::showNotificationBadges(int count) const {
    // One count on two badges: the entry's badge can be seen only while the menu column is open.
    notificationBadge.show(count);
    notificationEntryBadge.show(count);
}

} // namespace plotmere
