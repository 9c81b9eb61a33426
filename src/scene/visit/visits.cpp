/*
 * Leads to another city and back in delayed steps: visit hides the city on show, load fetches the
 * new one, and arrive shows it or returns to the one before. isLoading is set from the start of a
 * trip until its city has been loaded or has failed, and keeps a second trip from starting. With a
 * screen open, the outcome is handed to that screen as it closes; without one, load calls arrive
 * itself.
 */
#include "scene/visit/visits.hpp"

#include "city/storage/city_loader.hpp"
#include "frame/ui/dialogs.hpp"
#include "scene/hud/hud.hpp"
#include "scene/overlay/overlays.hpp"
#include "scene/play/city_play.hpp"
#include "state/data_server.hpp"
#include "state/game_stats.hpp"

namespace plotmere {

Visits::Visits(const Needs& needs) : use(needs), scope(needs.bar.kit.scheduler()) {}

void Visits::visit(const CityRow& city) {
    if (isLoading)
        return;
    if (!use.bar.dataServer.isOnline()) {
        ui::msgbox(use.bar.kit, scope, "error", "you must be connected to the internet to view other cities");
        return;
    }
    isLoading = true;
    // Only on the way out from the own city, not from one visited city to the next. The test has
    // to come before myMap is cleared below.
    if (use.bar.gameStats.myMap)
        use.loader.leaveOwnCity();
    use.bar.gameStats.myMap = false;
    use.play.hideCity(city);
    use.overlays.fadeOut(100ms);
    scope.after(100ms, [this, city] { load(city); });
}

void Visits::load(const CityRow& city) {
    // Every way out of load goes through here, so isLoading is cleared after a failure too. An
    // empty row stands for a load that failed.
    const auto finish = [this](std::optional<CityRow> loaded) {
        isLoading = false;
        // The screen may have been closed while the city loaded, and its result would then reach nothing.
        if (!use.overlays.openName().empty())
            use.overlays.close(result::Map{std::move(loaded)});
        else
            arrive(loaded);
    };
    // The connection may have been lost in the 100 ms since visit checked it.
    if (!use.bar.dataServer.isOnline())
        return finish({});
    use.loader.getMap(scope, city.deviceID, [this, city, finish](bool isLoaded) {
        if (!isLoaded)
            return finish({});
        ++use.bar.gameStats.citiesVisited;
        // Before the statistics draw the buildings, which shows those that burn.
        use.play.startFiresInCityBeingVisited();
        use.statistics.reCalculateStatsFull([city, finish] { finish(city); });
    });
}

void Visits::arrive(const std::optional<CityRow>& loaded) {
    use.bar.gameStats.canRecalculate = false;
    if (loaded)
        showVisitBar(*loaded);
    else
        recoverFromFailedLoad();
}

void Visits::showVisitBar(const CityRow& city) {
    Hud& hud = use.bar.hud;
    hud.hideBars();
    // When one visit follows another, the earlier bar is still there and has to go before its
    // handle is replaced.
    hud.visitBar.remove();
    hud.visitBar = use.bar.layer.addGroup();
    hud.visitBar.attach<VisitBar>(use.bar, hud.visitBar, city, [this] { goHome(); });
    use.play.playGameNow();
}

// visit has cleared myMap, so it is worked out again: a visit bar that still stands means that
// another player's city was on show, and none means the own one.
void Visits::recoverFromFailedLoad() {
    // The grid is untouched by a failed load, so the city that was shown only has to be played again.
    use.bar.gameStats.myMap = !use.bar.hud.visitBar;
    use.play.playGameNow();
}

void Visits::goHome() {
    const GameStats& gameStats = use.bar.gameStats;
    // Tests and claims the flag in one step, so a second tap on the home button does nothing.
    if (std::exchange(isLoading, true))
        return;
    use.bar.hud.fadeVisitBar(0, 100ms);
    use.play.hideCity({.name = gameStats.cityName,
                       .level = static_cast<double>(gameStats.level),
                       .residential = gameStats.residential,
                       .likes = gameStats.myLikes,
                       .cityRating = gameStats.cityRating});
    // The bar's own button leads here, so its group is removed only after the fade. The flag stays
    // set until the own city is in.
    scope.after(1000ms, [this] {
        use.bar.hud.visitBar.remove();
        use.loader.getMyMap([this] {
            isLoading = false;
            use.play.playGameNow();
        });
    });
}

} // namespace plotmere
