/*
 * Works out the numbers on the new-buildings and notification badges and hands them to the bottom
 * bar.
 */
#include "scene/hud/hud_readouts.hpp"

#include "city/grid/city.hpp"
#include "frame/core/build.hpp"
#include "frame/core/catalogue.hpp"
#include "scene/hud/hud.hpp"
#include "state/data_server.hpp"
#include "state/game_stats.hpp"

#include <algorithm>

namespace plotmere {

void HudReadouts::updateNewBuildingsBadge() const {
    const bool isUpdated = gameStats.currentVersion != build::version;
    // At level 12 a displayed row that unlocks at 12 counts; one that unlocks at 5 counts only if
    // it is marked new and the version has changed. A single copy, placed or in the warehouse,
    // rules it out.
    const auto isNews = [&](const BuildingSpec& row) {
        return row.display && (row.unlock == gameStats.level || (isUpdated && row.isNew)) &&
               city.buildingsPlaced.of(row) == 0 && gameStats.warehouse.getCountOfBuilding(row.name) == 0;
    };
    const auto rows = city.catalogue.getBuildings();
    const bool isBeginner = gameStats.firstLoad || gameStats.level == 1;
    hud.bottomBar.showNewBuildings(
        isBeginner ? 0 : static_cast<int>(std::count_if(rows.begin(), rows.end(), isNews)));
}

void HudReadouts::countNotifications() {
    const auto show = [this](const std::optional<std::vector<SystemNotification>>& notices) {
        // With no answer the badges keep what they show.
        if (!notices)
            return;
        // With a last seen id of 7, notices 5, 8 and 9 give 2.
        const auto unread = std::count_if(notices->begin(), notices->end(), [&](const auto& notice) {
            return static_cast<double>(notice.id) > gameStats.lastNotificationID;
        });
        hud.bottomBar.showNotificationBadges(static_cast<int>(unread));
    };
    scope.after(5s, [this, show] { dataServer.getSystemNotifications(scope, show); });
}

} // namespace plotmere
