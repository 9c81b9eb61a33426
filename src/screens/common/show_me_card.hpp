#pragma once

#include "frame/ui/kit.hpp"
#include "screens/common/buildings/facts.hpp"

namespace plotmere {

class BuildingPictures;
class City;
class Overlays;
struct GameStats;

/// The lines of the card. `price` comes translated.
std::vector<Fact> showMeFacts(const BuildingSpec& row, std::string price, const Language& language);

/// The card that a report opens for a building. Its SHOW ME button leaves the report.
struct ShowMeCard {
    enum class Target { nearestCopy, buildMenu };

    /// What a card shows, for a screen made afresh for a new window shape to show it again.
    struct Shown {
        const BuildingSpec* row;
        Target target;
        std::optional<std::string> cost;
    };

    /// Over all else in `parent`. Without a `cost` it shows the price of the next copy.
    void showBuildingCard(const Group& parent, const BuildingSpec& row, Target target,
                          const std::optional<std::string>& cost = {}) const;
    void showBuildingCard(const Group& parent, const Shown& shown) const {
        showBuildingCard(parent, *shown.row, shown.target, shown.cost);
    }
    /// That of the card up in `parent`, unless it is going.
    static std::optional<Shown> shownIn(const Group& parent);

    const ui::Kit& kit;
    Overlays& overlays;
    const BuildingPictures& pictures;
    const City& city;
    const GameStats& gameStats;
};

} // namespace plotmere
