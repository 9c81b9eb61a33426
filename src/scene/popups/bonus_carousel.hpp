#pragma once

#include "frame/ui/kit.hpp"
#include "scene/events/bonus_buildings.hpp"

#include <vector>

namespace plotmere {

class Catalogue;
class Editing;
class Hud;
class RecordKeeper;
class RewardPopups;
class WorldRendering;

/// Eight buildings that turn on an ellipse; a spin picks the one that the player may place for free.
class BonusCarousel {
public:
    struct Needs {
        const ui::Kit& kit;
        GameStats& gameStats;
        const Catalogue& catalogue;
        RecordKeeper& recordKeeper;
        WorldRendering& world;
        RewardPopups& popups;
        Hud& hud;
        Editing& editing;
        engine::Random& random;
    };

    explicit BonusCarousel(const Needs& needs) : use(needs) {}

    void showBonusBuildingCarousel();

private:
    void addItems();
    /// Degrees from the start; the item whose angle is then a whole turn stands at the front. `depth` is the
    /// ellipse's half height.
    void turnTo(double turn, double depth = 85) const;
    void greyLosers() const;
    void addCountdown() const;
    void spin(const Node& button);
    Node addBuildButton();
    void award();

    Needs use;
    BonusOffer offer;
    Group popup;
    std::vector<Group> items;
    Task turning;
    bool isSpun = false;
};

} // namespace plotmere
