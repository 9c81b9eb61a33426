/*
 * Builds the city's report pages as tabs and records each page as it is built, so that a dialog
 * over one can be carried to the screen that takes this one over. Control runs from build() to the
 * closures made by describe(), which fill a tab's group on demand. takeOver() leaves the old
 * screen's dialog in `reopening`, and build() uses it up as its last step. A confirmed trade
 * returns through onTraded(), which refreshes the pages.
 */
#include "screens/statistics/statistics_screen.hpp"

#include "city/simulation/statistics.hpp"
#include "state/game_stats.hpp"
#include "state/record_keeper.hpp"

namespace plotmere {

using namespace stats;

StatisticsScreen::StatisticsScreen(const Needs& needs, const request::CityStats& request)
    : OverlayScreen(needs.kit, needs.overlays, ActiveScene::cityStats),
      use(needs),
      showWhat(request.showWhat),
      survey(needs.city) {}

void StatisticsScreen::build() {
    addFrame();
    addFolderPanel();

    using Opening = request::CityStats::Page;
    // A request for happiness has no tab of its own: it opens the overview tab with another view
    // chosen inside it.
    const OverviewTab firstView =
        showWhat == Opening::happiness ? OverviewTab::happiness : OverviewTab::overview;
    std::vector<Tab> pages{
        describe(overview, "OVERVIEW", "overview", {130, 110},
                 [firstView](const Page& page) { buildOverviewPage(page, firstView); }),
        describe(analytics, "ANALYTICS", "analytics", {130, 100}, buildAnalyticsPage),
        describe(finance, "FINANCE", "finance", {130, 100}, buildFinancePage),
        describe(coverage, "COVERAGE", "coverage", {130, 100}, buildCoveragePage),
        describe(ecology, "ECOLOGY", "ecology", {130, 110}, buildEcologyPage),
        // A trade is told to the screen shown when it is confirmed, which may have been made afresh.
        describe(trading, "TRADING", "trading", {130, 100},
                 [onTraded = onLatest<StatisticsScreen>([](StatisticsScreen& shown) { shown.onTraded(); })](
                     const Page& page) { buildTradingPage(page, onTraded); }),
        describe(usage, "USAGE", "usage", {130, 110}, buildUsagePage),
        describe(transport, "TRANSPORT", "transportation", {130, 110}, buildTransportPage),
    };
    // The tabs are found by PageTab, so the list has to keep the enum's order. This page is the
    // last of them, so leaving it out shifts no other index.
    if (use.gameStats.daysPlayed >= 1)
        pages.push_back(describe(sixtyDays, "<> DAYS", "<> days", {120, 100}, buildSixtyDaysPage));

    const TabRow strip = TabRow::strip(kit.screen, pages.size(), 13);
    tabs = addPageTabs(strip, std::move(pages), showWhat == Opening::trading ? trading : overview);
    // Opened plainly, the screen builds its first two pages at once, so both show the figures of the opening.
    if (showWhat == Opening::overview && tabs.current() == overview)
        tabs.rebuild(analytics);
    // Last, so that it stands over all the rest.
    if (const std::optional<Page>& shown = builtPages[tabs.current()]; reopening && shown)
        (*reopening)(*shown);
    // Used up here, so that a later build does not bring the dialog back.
    reopening.reset();
}

void StatisticsScreen::takeOver(const Scene& previous) {
    OverlayScreen::takeOver(previous);
    // A previous scene of another kind leaves `reopening` empty, and build() then opens no dialog.
    if (const auto* screen = dynamic_cast<const StatisticsScreen*>(&previous))
        reopening = standingWithin(screen->popup);
}

Tab StatisticsScreen::describe(PageTab tab, std::string_view caption, std::string_view headingKey,
                               PageTop top, std::function<void(const Page&)> buildPage) {
    const ScreenMetrics& screen = kit.screen;
    const Point origin{screen.originX + 20, screen.H > 700 ? top.onTallScreens : top.otherwise};
    // Ends 15 above the bottom of the window. With H at 768 and a top of {130, 110}, the page
    // starts at 130 and is 768 - 15 - 130 = 623 high; at H 700 it starts at 110 and is 575 high.
    const Size size{screen.W - 40, screen.H - 15 - origin.y};
    return {.caption = kit.translate(caption, DailySeries::maxDays),
            .origin = origin,
            .build =
                [this, tab, size, top = origin.y, buildPage = std::move(buildPage)](const Group& group) {
                    // Entered before the builder runs, in place of the Page of an earlier build. A
                    // tab that has never been built has no entry, which is why build() tests the
                    // one it reads.
                    buildPage(builtPages[tab].emplace(Page{use, survey, group, size, top, popup, *this}));
                },
            .onChosen = [this, headingKey] { setHeading(kit.translate(headingKey, DailySeries::maxDays)); }};
}

void StatisticsScreen::onTraded() {
    tabs.rebuild(trading);
    tabs.rebuild(ecology);
    use.statistics.reCalculateStats();
    use.recordKeeper.saveData();
    for (const PageTab page : {overview, analytics, finance, coverage, trading})
        tabs.markStale(page);
}

} // namespace plotmere
