#pragma once

#include "frame/ui/kit.hpp"
#include "scene/events/prizes.hpp"

#include <vector>

namespace plotmere {

class DataServer;
class Fireworks;
class Hud;
class MapSaver;
class MessageBar;
class RewardPopups;
class Simulation;
struct GameStats;

/// The wheel of twelve prizes. Closing it, which takes a spin, pays the prize and starts a new game day.
class DailyBonusWheel {
public:
    struct Needs {
        const ui::Kit& kit;
        GameStats& gameStats;
        DataServer& dataServer;
        MapSaver& mapSaver;
        Simulation& simulation;
        Fireworks& fireworks;
        RewardPopups& popups;
        Hud& hud;
        MessageBar& messages;
        engine::Random& random;
    };

    explicit DailyBonusWheel(const Needs& needs) : use(needs) {}

    void showDailyBonusWheel();

private:
    /// Where the wheel stands, from the centre of the screen, and the scale of all but the band at the
    /// bottom.
    struct Layout {
        Point wheelCentre;
        double scale = 1;
        double titleY = 0;
    };
    static Layout layOut(double screenHeight);
    /// Follows the screen's height.
    void fitToScreen();
    /// Beside the spin button, unless the bottom bar's buttons lie there.
    void placeSideLine(const Group& line, Point place, bool isLeft) const;

    /// A group with the wheel's centre as its origin, at the layout's scale.
    Group addContents() const;
    void addWheel(const Group& parent);
    void addSegment(const Group& segment, const WheelPrize& prize) const;
    void addTexts();
    void spin(int turns);
    void pay() const;

    Needs use;
    WheelPrizes draw;
    Layout layout;
    Group popup;
    /// Under the band: the rays, the wheel and its pointer.
    Group back;
    /// Along the bottom edge of the screen.
    Shape band;
    /// Over the band: the texts and the buttons.
    Group front;
    /// The title and the line under it.
    Group heading;
    /// Beside the spin button: the days played, when there are any, and the call to play daily.
    Group daysLine, dailyLine;
    Group wheel;
    Node spinButton;
    std::vector<Group> segments;
    std::vector<Emitter> sparks;
    bool isSpun = false;
};

} // namespace plotmere
