#pragma once

#include "scene/hud/badge.hpp"
#include "scene/hud/hud_control.hpp"
#include "scene/hud/icon_sheet.hpp"

#include <map>
#include <optional>

namespace plotmere {

struct GameStats;

/// The round buttons along the lower edge, with their badges and their two pop-up columns.
class BottomBar {
public:
    BottomBar(const ui::Kit& kit, const Group& group, const GameStats& gameStats, const HudTaps& tapped);

    void build();
    void layOut() const;

    /// The button with its badge. An empty handle for a control that lies elsewhere.
    Group button(HudControl control) const;
    /// The top, in content points, of the buttons in the bar, with their badges, that stand under the span of
    /// the screen's width from `xMin` to `xMax`; none where the span passes between them.
    std::optional<double> topOfButtonsUnder(double xMin, double xMax) const;
    void setButtonsVisible(bool isVisible) const;
    void removeHelpButton() const { button(HudControl::help).remove(); }

    /// The column of the terrain or the menu button.
    void showColumn(HudControl opener) const;
    void hidePopupColumns() const;

    /// Gives the eye-tool button the picture of the plain or the enhanced tool.
    void refreshEyeToolButton() const;
    /// Fades the label over the eye-tool button in with a translated text, or out for an empty one.
    void setEyeToolLabel(std::string_view text) const;

    void setLeaderboardIcon(bool isOnline) const;
    void showCityAdvisorWarning(bool isOn) const;
    void refreshWarehouseBadge() const;
    void showNewBuildings(int count) const { newBuildingsBadge.show(count); }
    /// 0 takes them away.
    void showNotificationBadges(int count) const;

    /// Its origin is the bar's left edge, and the other's the place of the last button.
    const Group left, right;

private:
    Group addButton(const Group& parent, HudControl control, Icon icon, Point position,
                    double size = theme::iconSize);
    void addHelpButton();
    void addEyeToolLabel();
    Group addColumn(HudControl opener, std::initializer_list<std::pair<HudControl, Icon>> entries);
    Image faceOf(HudControl control) const;

    const ui::Kit& kit;
    const Group group;
    const GameStats& gameStats;
    const HudTaps& tapped;
    const engine::Sheet icons;
    std::map<HudControl, Group> buttons;
    Group terrainColumn, menuColumn;
    Group eyeToolLabel;
    Text eyeToolText;
    Badge newBuildingsBadge, warehouseBadge, notificationBadge, notificationEntryBadge;
    Image advisorWarningBadge;
};

/// The online picture, or the offline one in grey.
void setLeaderboardIcon(const ui::Kit& kit, const Image& button, bool isOnline);

} // namespace plotmere
