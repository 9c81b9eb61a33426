#pragma once

#include "city/simulation/displays.hpp"
#include "frame/ui/bars.hpp"
#include "frame/ui/progress_ring.hpp"
#include "frame/ui/texts.hpp"
#include "scene/hud/badge.hpp"
#include "scene/hud/hud_control.hpp"

#include <array>

namespace plotmere {

struct GameStats;

/// The level, the demand, population and happiness, and the three currencies.
class TopBar {
public:
    TopBar(const ui::Kit& kit, const Group& group, GameStats& gameStats, const HudTaps& tapped);

    void build();
    void layOut() const;

    /// The counters count to the record's figures.
    void refreshCounters();
    /// They are written at once, as after a change of language.
    void rewriteCounters();
    void refreshDemandBars();
    /// `fraction` is the share of the level's experience that has been earned.
    void refreshExperienceRing(double fraction);
    /// The level number, with an empty ring.
    void startLevel();

    /// Each true adds an icon, the second being that of the upload; false hides both.
    void showSaveIcon(bool isOn) const;
    /// Adds to the badge on the ring.
    void showNewVisits(double count);
    void clearNewVisits();

    /// How far the figures reach along the top edge, in content points: those on the left end at
    /// `leftEnd`, those on the right start at `rightStart`.
    struct FigureReach {
        double leftEnd;
        double rightStart;
    };
    static FigureReach figureReach(const ScreenMetrics& screen);
    /// How far down from the bar's top its figures and their backgrounds reach, but for the level ring.
    static constexpr double figuresBottom = 50;
    /// Where the level ring and its number stand on the screen, while the bar is shown.
    static Bounds ringBounds(const ScreenMetrics& screen);

    /// Where a currency's icons fly to, on the screen.
    Point iconPosition(Currency kind) const;

private:
    class Counter {
    public:
        Counter() = default;
        /// It starts at `x` and takes no more than `room`.
        Counter(const ui::Kit& kit, const Group& parent, double x, double room,
                std::optional<double> exactUpTo, std::string suffix = {});
        void set(double value);
        void countTo(double value);

    private:
        void write(double value) const;

        ui::NumberLabel label;
        double room = 0;
        Task counting;
    };

    void buildLevel();
    void buildFigures();
    void buildPurse();
    void showLevel() const;
    void updateCounters(void (Counter::*update)(double));

    const ui::Kit& kit;
    GameStats& gameStats;
    const HudTaps& tapped;
    /// Their origins are the bar's left and right edges.
    const Group left, right;
    ui::ProgressRing xpRing;
    ui::ShadowedText levelText;
    Image topLevelStar;
    Badge visitsBadge;
    double newVisits = 0;
    std::array<ui::Bar, 3> demandBars;
    Counter populationCounter, happinessCounter, diamondsCounter, goldCounter, moneyCounter;
    Image saveIcon, saveInternetIcon;
    std::optional<double> xpShown;
    std::optional<std::array<double, 3>> fillsShown;
};

} // namespace plotmere
