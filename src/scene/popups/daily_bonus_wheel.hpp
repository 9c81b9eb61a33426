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
    void addWheel();
    void addSegment(const Group& segment, const WheelPrize& prize) const;
    void addTexts() const;
    void spin(int turns);
    void pay() const;

    Needs use;
    WheelPrizes draw;
    Group popup;
    Group wheel;
    Node spinButton;
    std::vector<Group> segments;
    std::vector<Emitter> sparks;
    bool isSpun = false;
};

} // namespace plotmere
