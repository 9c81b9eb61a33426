#pragma once

#include "screens/addbuilding/building_card.hpp"
#include "screens/addbuilding/building_menu.hpp"
#include "screens/common/buildings/titles.hpp"

namespace plotmere {

struct CityGame;
struct Foundation;

/// Provides the build menu, the transport menu, a building's information and the warehouse, and keeps what
/// they remember from one opening to the next.
class BuildingScreens {
public:
    BuildingScreens(Foundation& base, CityGame& game);

private:
    BuildingMenu buildingMenu;
    double lastWarehouseX = 0;
    const BuildingTitles titles;
    const BuildingPreview preview;
    const BuildingCard card;
    Scope scope;
};

} // namespace plotmere
