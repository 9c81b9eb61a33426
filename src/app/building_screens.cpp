/*
 * Builds the parts that the building screens share and registers a maker for each of four
 * requests. What must survive the closing of a screen, such as the build menu's state, is held by
 * the BuildingScreens object and handed to each new screen through its Needs. The makers therefore
 * count on this object, `base` and `game` still being there when they run.
 */
#include "app/building_screens.hpp"

#include "app/city_game.hpp"
#include "screens/addbuilding/add_building.hpp"
#include "screens/addroad/add_road.hpp"
#include "screens/buildinginfo/building_info.hpp"
#include "screens/citywarehouse/city_warehouse.hpp"

namespace plotmere {

// Members are made in the order of their declaration, whatever the order here: `card` takes
// `titles` and `preview`, so it must stay declared below them. `scope` is declared last and so
// goes first, before the menu that its connection resets.
BuildingScreens::BuildingScreens(Foundation& base, CityGame& game)
    : titles({base.kit, base.catalogue, base.gameStats, base.dataServer, base.recordKeeper, base.run,
              base.host.device}),
      preview({base.kit, game.world.pictures, game.world.sheets, game.world.animations, base.gameStats}),
      card({base.kit, game.overlays, game.city, base.gameStats, titles, preview}),
      scope(base.host.scheduler) {
    Overlays& overlays = game.overlays;
    overlays.buildingMenuCleared.connect(scope, [this] { buildingMenu = {}; });

    const AddBuildingScreen::Needs forMenu{base.kit,
                                           overlays,
                                           buildingMenu,
                                           game.city,
                                           base.gameStats,
                                           game.world.pictures,
                                           game.world.textureBuffer,
                                           card,
                                           base.host.log};
    overlays.provide<request::AddBuilding>(
        [forMenu](const auto& request) { return std::make_unique<AddBuildingScreen>(forMenu, request); });

    // `overlays` is a local reference, but capturing it by reference reaches `game.overlays`
    // itself, so the maker stays valid after this constructor returns.
    overlays.provide<request::AddRoad>([&base, &overlays](const auto&) {
        return std::make_unique<AddRoadScreen>(base.kit, overlays, base.gameStats);
    });

    const BuildingInfoScreen::Needs forInfo{
        base.kit,      overlays,   game.city,   base.gameStats, game.simulation.statistics,
        game.mapSaver, game.world, game.camera, game.capture,   titles};
    overlays.provide<request::BuildingInfo>(
        [forInfo](const auto& request) { return std::make_unique<BuildingInfoScreen>(forInfo, request); });

    const CityWarehouseScreen::Needs forWarehouse{base.kit,
                                                  overlays,
                                                  base.catalogue,
                                                  base.gameStats,
                                                  game.world.pictures,
                                                  game.simulation.achievements,
                                                  base.dataServer,
                                                  lastWarehouseX};
    // The Needs are captured by value because `forWarehouse` is a local that ends with the
    // constructor.
    overlays.provide<request::CityWarehouse>([forWarehouse](const auto& request) {
        return std::make_unique<CityWarehouseScreen>(forWarehouse, request);
    });
}

} // namespace plotmere
