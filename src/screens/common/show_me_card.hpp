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

    /// Over all else in `parent`. Without a `cost` it shows the price of the next copy.
    void showBuildingCard(const Group& parent, const BuildingSpec& row, Target target,
                          const std::optional<std::string>& cost = {}) const;

    const ui::Kit& kit;
    Overlays& overlays;
    const BuildingPictures& pictures;
    const City& city;
    const GameStats& gameStats;
};

} // namespace plotmere
