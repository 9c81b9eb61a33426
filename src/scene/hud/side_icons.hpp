#pragma once

#include "frame/ui/kit.hpp"
#include "scene/hud/hud_control.hpp"

#include <optional>
#include <vector>

namespace plotmere {

class BottomBar;
struct GameStats;

/// The offers that stand above the ends of the bottom bar. Until they are built, the calls do nothing.
class SideIcons {
public:
    SideIcons(const ui::Kit& kit, const BottomBar& bar, const GameStats& gameStats, const HudTaps& tapped);

    /// Waits for the end of the tutorial.
    void buildSideIcons(Millis delay = 1000ms);

    /// Fades the free-gold icon in, or out, over `time`.
    void showFreeGold(bool isOffered, Millis time = 3000ms);
    /// False when the icon has not been built yet.
    bool offerDailyBonus() const;
    void hideDailyBonus() const;
    /// False when there is no such icon.
    bool showBonusCountdown(double secondsLeft) const;
    void fadeBonusBuildingIconIn() const;
    void removeBonusBuildingIcon() const { bonusBuildingIcon.remove(); }
    void showSecureCityIcon(bool isShown) const { secureCityIcon.setVisible(isShown); }
    /// The right edge, in content points, of the left stack while any of its icons shows.
    std::optional<double> leftStackEdge() const;
    /// The left edge, in content points, of the right stack's icon, which may fade in at any time; none
    /// before the icons are built.
    std::optional<double> rightStackEdge() const;

private:
    struct Parts {
        Group icon;
        Image picture;
        Image dot;
    };

    void build();
    Parts addSideIcon(const Group& stack, int place, HudControl control, std::string_view frame) const;
    Parts addDailyBonusIcon(int place);

    const ui::Kit& kit;
    const BottomBar& bar;
    const GameStats& gameStats;
    const HudTaps& tapped;
    Group freeGoldIcon, bonusBuildingIcon, secureCityIcon, dailyBonusIcon;
    bool isFreeGoldOffered = false;
    Text bonusCountdown;
    Image bonusDot;
    std::vector<Emitter> dailyBonusEmitters;
    Scope scope;
};

} // namespace plotmere
