#include "city/storage/city_reset.hpp"

#include "frame/core/language.hpp"
#include "frame/core/numbers.hpp"
#include "state/game_stats.hpp"
#include "state/save_files.hpp"

namespace plotmere {

Vegetation vegetationFor(const ResetChoice& choice) {
    Vegetation vegetation{.groundType = choice.land.value_or(0)};
    if (choice.water)
        vegetation.waterLevel = 0.41 + *choice.water / 1000;
    if (choice.trees)
        vegetation.treeDensity = mclamp(*choice.trees / 100, 0.1, 1);
    return vegetation;
}

void CityReset::resetMyMap(ResetChoice choice) {
    scope.cancelAll();
    services.stage.showResetCover(services.language.translate("calculating, please wait..."));
    services.stage.disableAllAnimations();
    scope.after(1000ms, [this] {
        services.stage.replaceResetCoverText(services.language.translate("configuring dynamic landscape..."));
    });

    // The old city is the one to come back to should the game end before the new one is saved.
    services.saveFiles.finishWrites();
    services.recordKeeper.reset(choice.mode);
    // Nothing is saved until the new map stands, so quitting meanwhile leaves the old city whole.
    services.gameStats.myMap = false;
    services.city.removeMap();
    services.stage.forgetCity();
    scope.after(500ms, [this, choice = std::move(choice)] { makeMap(choice); });
}

void CityReset::makeMap(const ResetChoice& choice) {
    services.gameStats.myMap = true;
    makeMapFromTerrain(services.city, services.gameStats, choice.terrain, vegetationFor(choice),
                       services.random);
    services.statistics.reCalculateStatsFull([this] { services.stage.playGameNow(false); });
}

} // namespace plotmere
