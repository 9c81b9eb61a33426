/*
 * Shows lists of cities under a strip of tabs and fetches them from the data server. choose()
 * marks a tab and goes on to load(), directly or after a name has been typed; load() starts a
 * request through beginLoading(), whose callback ends in show(). Between those two isLoading is
 * set, and choices of a tab are ignored. The last list that came is remembered, so a screen that
 * replaces this one can draw it without asking again.
 */
#include "screens/leaderboards/leaderboard_screen.hpp"

#include "engine/core/text.hpp"
#include "frame/core/run_state.hpp"
#include "frame/ui/panels.hpp"
#include "frame/ui/text_entry.hpp"
#include "frame/ui/texts.hpp"
#include "scene/visit/visits.hpp"
#include "state/game_stats.hpp"
#include "state/record_keeper.hpp"

#include <algorithm>
#include <utility>

namespace plotmere {
namespace {

using Source = LeaderboardTab::Source;

constexpr int lowestRankShown = 500;
/// The list ends this far above the bottom; the footer's bar, centred this far above it, lies over its foot.
constexpr double listFoot = 21;
constexpr double footerY = 40;
constexpr Size footerBar{550, 40};

std::string figureText(const ui::Kit& kit, LeaderboardTab::Figure form, double value) {
    if (form == LeaderboardTab::Figure::asReceived)
        return engine::numberText(value);
    return (form == LeaderboardTab::Figure::money ? "$" : "") + kit.commaValue(value);
}

} // namespace

LeaderboardScreen::LeaderboardScreen(const Needs& needs)
    : OverlayScreen(needs.kit, needs.overlays, ActiveScene::cityLeaderboard), use(needs) {}

void LeaderboardScreen::build() {
    const ScreenMetrics& screen = kit.screen;
    addFrame();
    addFolderPanel();
    list.emplace(kit, popup, Bounds{screen.originX, 92, screen.originX + screen.W, screen.H - listFoot},
                 use.run.deviceID, [this](const CityRow& city) { use.visits.visit(city); });

    // Made after the list so that it lies over the lowest rows. It starts invisible, and
    // showRank() fades it in.
    footer = popup.addGroup({screen.centre().x, screen.H - footerY}).setAlpha(0);
    ui::addFadedBar(footer, {}, footerBar, Colour::grey(0.1), 0.8);
    rankText = ui::addText(kit, footer, {}, "", {.colour = theme::UIColour1});

    tabs.emplace(kit, popup, use.gameStats.startVersion, [this](const LeaderboardTab& tab) { choose(tab); });
    status.emplace(kit, popup);
    // The list, footer, tabs and status area have to exist by now, as both ways on from here use
    // them at once.
    if (takenOver)
        return showTakenOver();
    choose(tabs->first());
}

void LeaderboardScreen::takeOver(const Scene& previous) {
    OverlayScreen::takeOver(previous);
    // Just the pointer is kept, because nothing is built yet that could show the list. It is null
    // for a scene of another type, and build() then opens the first tab.
    takenOver = dynamic_cast<const LeaderboardScreen*>(&previous);
}

/// The screen taken over lasts until this one is built, but its requests end with it.
void LeaderboardScreen::showTakenOver() {
    // Cleared as it is read, so that no pointer to the old screen is left when that screen goes.
    const LeaderboardScreen& was = *std::exchange(takenOver, nullptr);
    searched = was.searched;
    shown = was.shown;
    tabs->highlight(*shown);
    setHeading(kit.translate(shown->heading));
    // The name searched for was copied above, so a search that was still under way is repeated
    // with the same name.
    if (was.isLoading || !was.listed)
        load(*shown);
    else
        show(*was.listed, was.listedCities);
}

void LeaderboardScreen::choose(const LeaderboardTab& tab) {
    // Pressing the tab already shown does nothing, except for these two, where a second press asks
    // for other cities or another name.
    const bool actsEveryTime = tab.source == Source::random || tab.source == Source::search;
    if (isLoading || (&tab == shown && !actsEveryTime))
        return;
    shown = &tab;
    tabs->highlight(tab);
    setHeading(kit.translate(tab.heading));
    if (tab.source == Source::search)
        askForName(tab);
    else
        load(tab);
}

void LeaderboardScreen::askForName(const LeaderboardTab& tab) {
    // The screen comes in as a parameter instead of being captured, since another may have
    // replaced this one while the name was typed. The reference to the tab holds because tabs live
    // in a constant table.
    const auto search = [&tab](LeaderboardScreen& shown, const std::optional<std::string>& name) {
        if (!name || name->empty())
            return;
        shown.searched = *name;
        shown.load(tab);
    };
    ui::showTextEntry(
        kit, popupScope(),
        {.title = "city name", .button = "SEARCH", .callback = onLatest<LeaderboardScreen>(search)});
}

void LeaderboardScreen::load(const LeaderboardTab& tab) {
    // beginLoading() runs as an argument, so the list is emptied and isLoading set before the
    // request starts. Random has no branch of its own: it is a leaderboard request with its own
    // sort key.
    if (tab.source == Source::search)
        use.dataServer.searchLeaderboard(scope, searched, beginLoading(tab));
    else if (tab.source == Source::friends)
        use.dataServer.getFriends(scope, beginLoading(tab));
    else
        use.dataServer.getLeaderboard(scope, tab.sortKey, beginLoading(tab));
}

DataServer::CityRows LeaderboardScreen::beginLoading(const LeaderboardTab& tab) {
    isLoading = true;
    footer.to(100ms).alpha(0);
    status->showLoading();
    list->clear();
    // A missing reply becomes an empty list, so that show() still runs and clears isLoading.
    // Otherwise the tabs would stay locked.
    return [this, &tab](std::optional<std::vector<CityRow>> cities) {
        show(tab, std::move(cities).value_or(std::vector<CityRow>{}));
    };
}

void LeaderboardScreen::show(const LeaderboardTab& tab, std::vector<CityRow> cities) {
    isLoading = false;
    listed = &tab;
    // Copied here because the rows themselves are moved into the list at the end.
    listedCities = cities;
    status->hide(cities.empty());
    // The fade-out begun by beginLoading() may still be running and would work against the fade-in
    // of showRank().
    footer.cancelTweens();
    footer.setAlpha(0);
    CityList::Look look{
        .figure = [this, &tab](const CityRow& city) { return figureText(kit, tab.figure, city.value); },
        .namesPlayer = true};
    // The footer's bar reaches 40 + 20 = 60 above the bottom while the list ends at 21, so the
    // last row needs 39 of extra room. The rank is read before the rows are moved away.
    if (tab.source == Source::ranking) {
        showRank(cities);
        // The last row scrolls clear of the footer.
        look.footRoom = footerY + footerBar.height / 2 - listFoot;
    }
    if (tab.source == Source::friends)
        look.onRemove = [this](const CityRow& city) { removeFriend(city); };
    list->show(std::move(cities), std::move(look));
}

void LeaderboardScreen::showRank(const std::vector<CityRow>& cities) const {
    // A rank is the place in the list counted from 1. A player who is not found gets 501, which
    // leads to the second text.
    const auto own = std::ranges::find(cities, use.run.deviceID, &CityRow::deviceID);
    const int myRank = own == cities.end() ? lowestRankShown + 1 : static_cast<int>(own - cities.begin()) + 1;
    rankText.setText(myRank <= lowestRankShown
                         ? kit.translate("your rank: <>", rankValue(kit.language, myRank))
                         : kit.translate("you are outside the top 500"));
    footer.to(100ms).alpha(1);
}

void LeaderboardScreen::removeFriend(const CityRow& city) {
    // The remembered copy loses the row too, or a screen that takes over would show the removed
    // friend again. Saving comes last, once the stats have changed.
    std::erase_if(listedCities,
                  [&](const CityRow& listedCity) { return listedCity.deviceID == city.deviceID; });
    use.gameStats.removeFriend(city.deviceID);
    use.recordKeeper.saveData();
}

} // namespace plotmere
