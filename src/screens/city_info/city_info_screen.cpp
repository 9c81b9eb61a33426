/*
 * Runs the tabbed city information screen: it builds the tabs, loads what they need from the data
 * server and hands the results to the drawing functions. The progress and statistics pages are
 * filled by build callbacks from local data, while views, likes and ratings are requested when
 * chosen and lock the tabs until the answer arrives. The game list is requested once in build,
 * without a lock. One status area serves all the pages, so changing tab clears it first.
 */
#include "screens/city_info/city_info_screen.hpp"

#include "frame/core/run_state.hpp"
#include "scene/visit/visits.hpp"
#include "state/game_stats.hpp"

namespace plotmere {
namespace {

struct TabTexts {
    std::string_view caption;
    std::string_view heading;
};

// Indexed by Page, so the entries must keep the order of that enum.
constexpr auto tabTexts = std::to_array<TabTexts>({
    {"INFO", "your progress"},
    {"STATS", "city statistics"},
    {"VIEWS", "city views"},
    {"LIKES", "city likes"},
    {"RATINGS", "city rating"},
    {"MORE GAMES", "more games"},
});

} // namespace

CityInfoScreen::CityInfoScreen(const Needs& needs)
    : OverlayScreen(needs.kit, needs.overlays, ActiveScene::cityInfo), use(needs) {}

void CityInfoScreen::build() {
    addFrame();
    addFolderPanel();
    const bool isEstablished = use.gameStats.level >= GameStats::establishedLevel;
    // Offline, the pages before views remain, which are info and stats; the rest need the server.
    const std::size_t tabCount = use.run.gameOnline ? pageCount : views;
    std::vector<Tab> all;
    for (std::size_t page = 0; page < tabCount; ++page)
        all.push_back({.caption = kit.translate(tabTexts[page].caption),
                       .origin = {kit.screen.originX, 0},
                       .onChosen = [this, page] {
                           // Choices reported while the tabs are not live are ignored; build
                           // itself makes the first choice once everything is in place.
                           if (tabs.isLive())
                               onChosen(static_cast<Page>(page));
                       }});
    all[info].build = [this](const Group& page) {
        drawProgress(kit, page, progressFacts(kit.language, use.gameStats, use.run, use.tables), overlays);
    };
    all[stats].build = [this](const Group& page) {
        drawStatistics(kit, page, cityStatistics(kit.language, use.gameStats, use.city, use.tables));
    };
    // The strip is divided by the number of tabs the player's level shows, not by tabCount, so
    // tabs keep their width when offline.
    tabs = addPageTabs(TabRow::strip(kit.screen, isEstablished ? pageCount : more), std::move(all));
    // Below the established level MORE GAMES is there but hidden, and the five others fill the strip.
    if (tabCount == pageCount && !isEstablished)
        tabs.button(more).setVisible(false);
    // A touch on a tab takes the indicator or the notice away as it begins, even on a tab that cannot be
    // chosen now; what the release then shows stays.
    for (std::size_t page = 0; page < tabCount; ++page)
        tabs.button(page).onTouch([this](const engine::TouchEvent& event) {
            if (status && event.phase == engine::TouchPhase::began)
                status->clear();
            // Leaves the touch unhandled, so that the tab itself still gets it.
            return false;
        });
    // Must come before onChosen below, which may start a load, and loading uses the status area
    // without checking for it.
    status.emplace(kit, popup);
    // The first page loads only now: made afresh after a resize, the screen may open on a list.
    onChosen(static_cast<Page>(tabs.current()));
    loadGames();
}

void CityInfoScreen::onChosen(Page page) {
    setHeading(kit.translate(tabTexts[page].heading));
    if (status)
        status->clear();
    if (page == views || page == likes) {
        loadList(page);
    } else if (page == ratings) {
        loadRatings();
    } else if (page == more && !hasGames) {
        // No list has come yet. Ending the wait at once with nothing found puts the notice up in
        // place of the indicator.
        status->showLoading();
        status->hide(true);
    }
}

// Pairs with endWaiting, which has to run on failure too, or the tabs would stay locked.
void CityInfoScreen::beginWaiting() {
    tabs.setLocked(true);
    status->showLoading();
}

void CityInfoScreen::endWaiting(bool nothingFound) {
    tabs.setLocked(false);
    status->hide(nothingFound);
}

void CityInfoScreen::loadList(Page page) {
    beginWaiting();
    // Views and likes share the one visitList, so both pages are emptied before it is made anew on
    // the page chosen.
    tabs.page(views).clear();
    tabs.page(likes).clear();
    visitList.emplace(kit, tabs.page(page), Bounds{0, 92, kit.screen.W, kit.screen.H - 21}, use.run.deviceID,
                      [this](const CityRow& city) { use.visits.visit(city); });
    const auto figure = [this, page](const CityRow& city) {
        return kit.commaValue(page == views ? city.views : city.likes);
    };
    use.dataServer.getVisitsAndLikes(scope, page == views ? VisitKind::view : VisitKind::likes,
                                     [this, figure](std::optional<std::vector<CityRow>> cities) {
                                         // A failed request and an empty list both end in the
                                         // notice.
                                         endWaiting(!cities || cities->empty());
                                         if (cities)
                                             visitList->show(std::move(*cities),
                                                             {.figure = figure, .showsTicks = true});
                                     });
}

void CityInfoScreen::loadRatings() {
    if (!use.run.gameOnline)
        return;
    // Ratings are fetched once for the life of the screen and drawn from this copy afterwards.
    if (heldRatings)
        return drawRatings(kit, tabs.page(ratings), *heldRatings, use.gameStats);
    beginWaiting();
    use.dataServer.getRatings(scope, use.run.deviceID, [this](const std::optional<Ratings>& received) {
        // A failure stores nothing, so the next choice of the tab asks again.
        heldRatings = received;
        endWaiting(!received);
        if (received)
            drawRatings(kit, tabs.page(ratings), *received, use.gameStats);
    });
}

void CityInfoScreen::loadGames() {
    use.dataServer.getGames(scope, [this](std::optional<std::vector<GameListing>> games) {
        // hasGames stays false after a failure, and the tab goes on showing the notice.
        if (!games)
            return;
        std::erase_if(*games, [this](const GameListing& game) {
            return !isOffered(game, use.gamesSite.device.info(), use.gameStats.lowMemoryCount.value_or(0));
        });
        // Set even if the filter above has removed every game.
        hasGames = true;
        drawGames(kit, tabs.page(more), *games, use.gamesSite, scope);
    });
}

} // namespace plotmere
