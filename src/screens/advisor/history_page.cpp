/*
 * Shows the activity log and, when the game is online, the server's record of builds in a second
 * tab. The page object is attached to the group, because its tabs, its list rows and the pending
 * request all call back into it. The activity rows are made once, when the page opens. The
 * building rows start empty and are filled when the server answers, after which their tab is drawn
 * again or marked for it.
 */
#include "city/grid/city.hpp"
#include "engine/core/clock.hpp"
#include "frame/ui/texts.hpp"
#include "screens/advisor/history.hpp"
#include "screens/advisor/pages.hpp"
#include "screens/common/buildings/widgets.hpp"
#include "screens/common/tabs.hpp"
#include "state/data_server.hpp"
#include "state/game_stats.hpp"

namespace plotmere::advisor {
namespace {

// The callbacks hold `this` and the rows refer to elements of its vectors, so the object must stay
// where it was built.
class HistoryPage {
public:
    explicit HistoryPage(const Page& page)
        : page(page),
          use(page.use),
          kit(use.kit),
          activity(activityRows(use.gameStats.messageLog, static_cast<double>(use.clock.unixTime()),
                                kit.language)) {
        // The activity rows are ready before this body runs, so a tab may build its page at once.
        // Offline the log fills the page alone and `tabs` stays empty.
        if (use.gameOnline)
            tabs = Tabs(kit, page.group, TabRow::pills({kit.screen.W - 40, 90}, 2),
                        {{.caption = kit.translate("ACTIVITY"),
                          .build = [this](const Group& to) { buildActivity(to); }},
                         {.caption = kit.translate("BUILDINGS"),
                          .build = [this](const Group& to) { buildBuildings(to); }}});
        else
            buildActivity(page.group);
        // One strip over the foot of both lists, whichever shows.
        page.addListFade(page.group);
        // Asked for after the tabs exist and under the same condition, since showAnswer works on
        // them. The request gets the group's scope, as the callback uses an object that goes with
        // the group.
        if (use.gameOnline)
            use.dataServer.getBuildingHistory(page.group.scope(), [this](const auto& entries) {
                // A failed request leaves the list of buildings empty.
                if (entries)
                    showAnswer(*entries);
            });
    }

private:
    static constexpr std::size_t buildingsTab = 1;

    void showAnswer(const std::vector<BuildingHistoryEntry>& entries) {
        // The entries carry calendar times, so the clock's time is turned into a calendar before
        // the two are compared.
        buildings = buildingHistoryRows(entries, use.clock.calendar(use.clock.unixTime()), use.city.catalogue,
                                        kit.language);
        // Rows drawn earlier would refer to elements that the assignment has replaced, so the tab
        // must be redrawn now if it shows, or else marked.
        tabs.current() == buildingsTab ? tabs.rebuild(buildingsTab) : tabs.markStale(buildingsTab);
    }

    void buildActivity(const Group& parent) const {
        page.addTitle(parent, {40, 90}, kit.translate("activity log"), 500);
        page.addList(
            parent,
            {.count = activity.size(), .rowHeight = 40, .draw = [this](std::size_t index, const Group& row) {
                 addAge(activity[index], row, 20);
                 addMessage(activity[index], row, {150, 20}, 15, page.rowEnd());
             }});
    }

    void buildBuildings(const Group& parent) const {
        page.addTitle(parent, {40, 90}, kit.translate("buildings"), 500);
        page.addList(
            parent,
            {.count = buildings.size(), .rowHeight = 60, .draw = [this](std::size_t index, const Group& row) {
                 drawBuilding(buildings[index], row);
             }});
    }

    void drawBuilding(const HistoryRow& entry, const Group& row) const {
        constexpr double costRoom = 160;
        addAge(entry, row, 30);
        // Never null here, as buildingHistoryRows keeps only rows with a picture.
        page.addRowPicture(row, *entry.picture);
        if (entry.isTappable)
            cards::addHitArea(row, Bounds::around({200, 30}, {100, 60}))
                .onTap([this, &entry](const engine::TapEvent&) {
                    return page.showBuildingCard(*entry.picture, entry.cost), true;
                });
        // Leaves room for the cost and a gap of 10. On a screen 1000 wide rows end at 940, so the
        // message runs from 300 to 770 and the cost from 780 to 940.
        addMessage(entry, row, {300, 30}, 16, page.rowEnd() - costRoom - 10);
        cards::addLabel(kit, row, {page.rowEnd(), 30}, entry.cost.value_or(""),
                        {.colour = theme::UIColour2, .align = Align::right, .room = costRoom});
    }

    void addAge(const HistoryRow& entry, const Group& row, double y) const {
        // Drawn along with the age because both lists call this for each of their rows.
        if (entry.hasDivider)
            page.addDivider(row);
        cards::addLabel(kit, row, {20, y}, entry.age, {.size = 14, .colour = theme::UIColour5, .room = 120});
    }

    void addMessage(const HistoryRow& entry, const Group& row, Point left, double size, double right) const {
        const double width = right - left.x;
        const Colour colour = colourOf(entry.isDeletion ? Severity::problem : Severity::normal);
        // The text stands on the row's middle line, so twice its y is the row's height: 40 for
        // activity, 60 for buildings.
        ui::addText(kit, row, left, entry.message, {size, colour, width, Align::left})
            .shrinkToFit({width, 2 * left.y});
    }

    // The initialisers of `kit` and `activity` read `use` and `kit`, so these must be declared
    // before them.
    Page page;
    const Needs& use;
    const ui::Kit& kit;
    std::vector<HistoryRow> activity;
    std::vector<HistoryRow> buildings;
    Tabs tabs;
};

} // namespace

void buildHistoryPage(const Page& page) {
    page.group.attach<HistoryPage>(page);
}

} // namespace plotmere::advisor
