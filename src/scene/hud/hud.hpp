#pragma once

#include "city/simulation/displays.hpp"
#include "scene/hud/bottom_bar.hpp"
#include "scene/hud/side_icons.hpp"
#include "scene/hud/top_bar.hpp"

namespace engine {
class Random;
}

namespace plotmere {

class WorldLayers;

/// The bars over the city. They show the record and report taps; what a tap does is not their business.
class Hud {
public:
    Hud(const ui::Kit& kit, const WorldLayers& layers, GameStats& gameStats, engine::Random& random);

    /// Once the screen has been laid out and the language is known.
    void buildHudBars();
    /// Follows the screen metrics.
    void layOut() const;

    /// Both bars. A fade takes the place of one that is under way.
    void fadeBarsIn(Millis time = 150ms) const;
    void fadeBarsOut(Millis time = 100ms) const;
    void hideBars() const { fadeBarsOut(0ms); }
    /// One bar; no time means at once.
    void fadeTopBar(double alpha, Millis time = {}) const;
    void fadeBottomBar(double alpha, Millis time = {}) const;
    /// Does nothing in the own city.
    void fadeVisitBar(double alpha, Millis time = {}) const;
    /// The bars of the city that is shown: the top and bottom bars, or the visit bar.
    void restoreBars(Millis time = 150ms) const;

    /// Flies from 1 to 25 icons from the middle of the screen to the currency's counter.
    void animateResourcesIcon(Currency kind, double count) const;

    /// Slides the bars out of the way until a close icon is tapped.
    void hideHudForView();

    HudTaps tapped;
    /// False for a moment after an overlay has closed.
    bool hudReady = true;

    const Group uiBottomButtons;
    const Group uiTopButtons;
    /// Above the top bar, marks that slide and fade with it, but stay in sight while a tool takes the bars'
    /// place over the city.
    const Group uiTopMarks;
    /// Live only during a visit.
    Group visitBar;
    BottomBar bottomBar;
    SideIcons sideIcons;
    TopBar topBar;

private:
    void slideBars(double share);

    const ui::Kit& kit;
    const Group layer;
    engine::Random& random;
    Group viewCloser;
    /// How far the bars have slid off the screen, from 0 to 1.
    double shareAway = 0;
};

} // namespace plotmere
