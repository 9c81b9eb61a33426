/*
 * Draws the overview's four sub-pages: demand and happiness, utilities, employment, and the graphs
 * of past days. buildOverviewPage() hands one builder to each tab, and a builder gets a Page whose
 * group is that tab's own. The figures and advice come from the game stats through the overview
 * figures, while the small helpers at the top place bars, boxes, arrows and captions so that the
 * rows line up. The info icon on the first tab opens a dialog that sets the city's zones against
 * their targets.
 */
#include "frame/core/numbers.hpp"
#include "frame/ui/bars.hpp"
#include "frame/ui/panels.hpp"
#include "frame/ui/texts.hpp"
#include "screens/common/graph.hpp"
#include "screens/common/pie_chart.hpp"
#include "screens/common/tabs.hpp"
#include "screens/statistics/colours.hpp"
#include "screens/statistics/figures/overview_figures.hpp"
#include "screens/statistics/page.hpp"
#include "screens/statistics/page_dialog.hpp"
#include "state/game_stats.hpp"

namespace plotmere::stats {
namespace {

// Indexed side by side with the result of zonesOf(), so both must keep the same order and length.
constexpr std::array zoneColours{colourOf(BuildingType::residential), colourOf(BuildingType::commercial),
                                 colourOf(BuildingType::industrial)};
constexpr double barLeft = 150;
constexpr double barHeight = 28;

double headingY(const Page& page) {
    return 15 + page.down(40);
}

// Centres of rows, 50 apart in the design: row 0 stands at 100 and row 2 at 200, before stretching
// to the window.
double rowY(const Page& page, std::size_t row) {
    return page.down(100 + 50 * static_cast<double>(row));
}

// Languages other than English get the system's bold font, one size smaller. The top anchor makes
// longer advice grow downwards, away from the bar above it.
ui::TextStyle adviceStyle(const Language& language, double width, Align align) {
    return {.size = language.isEnglish() ? 15.0 : 14.0,
            .colour = theme::UIColour6,
            .width = width,
            .align = align,
            .anchor = ui::TextAnchor::top,
            .font = language.isEnglish() ? "" : theme::systemBoldFont};
}

/// Under the bar at `barY`.
void addAdvice(const Page& page, double barY, std::string_view advice) {
    const ui::Kit& kit = page.use.kit;
    ui::addText(kit, page.group, {page.across(barLeft), barY + 25}, advice,
                adviceStyle(kit.language, page.across(750), Align::left))
        .shrinkToFit({page.across(750), page.down(64)});
}

void addArrow(const Page& page, Point centre, double side, Arrow arrow) {
    // One picture serves both ways: it is green as it stands, and flipped and red for down.
    // Arrow::none leaves the place empty.
    if (arrow != Arrow::none)
        page.use.kit.getImage(page.group, "uparrow", centre, Size{side, side})
            .setFill(arrow == Arrow::up ? Colour(0, 0.6, 0) : Colour(0.6, 0, 0, 0.6))
            .setYScale(arrow == Arrow::up ? 1 : -1);
}

void addValueBox(const Page& page, Point centre, double width, const ValueText& value) {
    page.group.addRect(centre, {width, 30}).setFill(Colour::grey(0.15)).setStroke(1, theme::UIColour4);
    // The text gets 8 less than the box, which keeps it 4 clear of the border on either side.
    addValueText(page.use.kit, page.group, centre, value, {.width = width - 8, .align = Align::centre});
}

/// Adds the row's label, and gives the place of its bar.
ui::BarOptions beginBarRow(const Page& page, double y, std::string_view label, double width, double scale) {
    // The label starts at 20 and may be across(150) - 30 wide, so it ends 10 short of the bar's x:
    // at the design width it runs from 20 to 140, and the bar's x is 150.
    addValueText(page.use.kit, page.group, {20, y}, page.word(label),
                 {.width = page.across(barLeft) - 30, .align = Align::left});
    // The bar's own colour is left open: callers that draw a stats bar set it, and the happiness
    // bar goes without.
    return {.group = page.group,
            .position = {page.across(barLeft), y},
            .dimensions = {page.across(width), barHeight},
            .scale = scale,
            .time = 0ms,
            .fillColor = Colour::grey(0.15)};
}

void addCaption(const Page& page, Point centre, std::string_view key, double size, Colour colour) {
    addValueText(page.use.kit, page.group, centre, {page.use.kit.translate(key), colour},
                 {size, 105, Align::centre});
}

void showBalanceDialog(const Page& page) {
    const ui::Kit& kit = page.use.kit;
    const PageDialog notice = PageDialog::notice(kit, page.screen, {650, 350}, "how to balance your city");
    // Lets a screen made afresh show this dialog again. The function itself is enough to return,
    // since the dialog holds no choices and reads its figures anew from the page it is given.
    keepOpen(notice.asGroup(), []() -> Reopening { return showBalanceDialog; });
    // Drawing now goes into the dialog's group, whose origin is the panel's centre, so the places
    // below are counted from there. With a height of 350 the panel reaches from -175 to 175.
    const Page dialog = page.within(notice.asGroup());
    constexpr double haveX = -50, targetX = 190;
    addCaption(dialog, {haveX, -72}, "you have", 15, theme::UIColour1);
    addCaption(dialog, {targetX, -72}, "target", 15, theme::UIColour1);

    // Shifted left by half the bars' length of 163, so that the same x values serve the small bars
    // and the boxes below.
    const Group smallBars = dialog.group.addGroup({-163.0 / 2, -110}).setAlpha(0.75);
    const std::array zones = zonesOf(page.use.gameStats);
    for (std::size_t index = 0; index < zones.size(); ++index) {
        const Zone& zone = zones[index];
        const auto row = static_cast<double>(index);
        for (const auto& [x, fill, count] :
             {std::tuple{haveX, zone.fill, zone.count}, {targetX, 1, zone.target}}) {
            // The target's bar has a fill of 1, so the city's own bar beside it reads as a share
            // of a full one.
            ui::newStatsBar({.group = smallBars,
                             .position = {x, 9 * row},
                             .dimensions = {163, 8},
                             .scale = fill,
                             .color = zoneColours[index]});
            // The boxes stand at -40, 10 and 60 for rows 0 to 2.
            addValueBox(dialog, {x, 50 * row - 40}, 165, page.numberOrNone(count, Digits::exact));
        }
        addValueText(kit, dialog.group, {haveX - 98, 50 * row - 40}, page.word(zone.name), {16, 160});
    }
    // Midway between the columns, at (-50 + 190) / 2 = 70, and level with the middle row at 10.
    ui::getChevron(kit, dialog.group, {(haveX + targetX) / 2, 10}, {200, 30}, ui::Chevron::right, true);
    ui::addText(
        kit, dialog.group, {0, 95},
        kit.translate("to balance your city try and aim for twice the amount of commercial as industrial"),
        adviceStyle(kit.language, 400, Align::centre))
        .shrinkToFit({400, 55});
}

void buildDemand(const Page& page) {
    const ui::Kit& kit = page.use.kit;
    const GameStats& gameStats = page.use.gameStats;
    // The boxes are centred on 810 and 110 wide, so their right edge is at 865 in the design;
    // arrows stand 22 beyond it.
    const double boxX = page.across(810), boxWidth = page.across(110), arrowX = page.across(865) + 22;
    page.addHeading({20, headingY(page)}, "demand in your city", 600);
    addCaption(page, {boxX, headingY(page) + 5}, "you have", 16, theme::UIColour2);
    kit.getImage(page.group, "info", {arrowX, headingY(page) + 5}, Size{36, 36});
    // An undrawn rectangle takes the touches for caption and icon together, reaching from 195 left
    // of the icon's centre to 25 right of it. The handler copies the page, because the one passed
    // in here is a temporary made by the tab and is gone by the time of a touch.
    page.group.addRect({arrowX - 85, headingY(page) + 5}, {220, 40})
        .setVisible(false)
        .setHitTestable(true)
        .onTouchEnded([page] { showBalanceDialog(page); });

    const std::array zones = zonesOf(gameStats);
    for (std::size_t row = 0; row < zones.size(); ++row) {
        const double y = rowY(page, row);
        ui::BarOptions bar = beginBarRow(page, y, zones[row].name, 590, zones[row].fill);
        bar.color = zoneColours[row];
        ui::newStatsBar(bar);
        addValueBox(page, {boxX, y}, boxWidth, page.numberOrNone(zones[row].count, Digits::exact));
        addArrow(page, {arrowX, y}, 20, zones[row].demand);
    }
    // Under the third bar, as the advice concerns the zones together and not one row.
    addAdvice(page, rowY(page, 2), populationAdvice(gameStats, kit.language));

    const double y = page.down(310);
    ui::newCityHappinessBar(beginBarRow(page, y, "happiness", 590, gameStats.rt_Happiness));
    // The stored happiness is a ratio: 0.375 gives 37.5, which is shown as 38. The bar takes the
    // ratio itself.
    addValueBox(page, {boxX, y}, boxWidth, percentText(roundHalfUp(gameStats.rt_Happiness * 100)));
    addAdvice(page, y, happinessAdvice(gameStats, kit.language));
}

void buildUtilities(const Page& page) {
    const double usingX = page.across(715), totalX = page.across(840), boxWidth = page.across(110);
    page.addHeading({20, headingY(page)}, "usage in your city", 600);
    addCaption(page, {usingX, rowY(page, 0) - 30}, "using", 14, theme::UIColour2);
    addCaption(page, {totalX, rowY(page, 0) - 30}, "total", 14, theme::UIColour2);

    const std::array supplies = suppliesOf(page.use.gameStats);
    // The last supply stands 25 lower than the fourth row would, and the advice hangs under it.
    // The place is chosen by being last, so a supply added at the end would take it over.
    const double ecologyY = rowY(page, 3) + 25;
    for (std::size_t row = 0; row < supplies.size(); ++row) {
        const Supply& supply = supplies[row];
        const double y = &supply == &supplies.back() ? ecologyY : rowY(page, row);
        ui::BarOptions bar = beginBarRow(page, y, supply.name, 490, supply.fill);
        bar.color = barGreen;
        ui::newStatsBar(bar);
        // A shortage colours both boxes, the amount used and the total, and leaves the bar green.
        const Colour colour = supply.isShort ? warningRed : theme::UIColour1;
        addValueBox(page, {usingX, y}, boxWidth, {page.numberOrNone(supply.used), colour});
        addValueBox(page, {totalX, y}, boxWidth, {page.numberOrNone(supply.total), colour});
    }
    addAdvice(page, ecologyY, utilitiesAdvice(page.use.gameStats, page.use.kit.language));
}

void buildEmployment(const Page& page) {
    const GameStats& city = page.use.gameStats;
    // Empty when there are no shares to give; the headings and pies are still drawn, without
    // percentages or arrows.
    const auto shares = jobSharesOf(city);
    // `side` picks the entry in the shares, 0 for commercial and 1 for industrial, so the calls
    // below must keep to that order.
    const auto addSide = [&](std::size_t side, double x, BuildingType type, std::vector<PieSlice> jobs) {
        page.addHeading({x, headingY(page) - 5}, nameOf(type), 400, Align::centre);
        addPieChart(page.use.kit, page.group, std::move(jobs),
                    {{x, page.centreLine()}, colourOf(type), colourOf(type)});
        if (!shares)
            return;
        const Text share = page.group.addText({.text = percentText((*shares)[side].percent),
                                               .position = {x, page.centreLine() + 162},
                                               .size = 40,
                                               .colour = Colour::grey(0.75)});
        // Placed from the width of the finished text, so the arrow keeps its distance whether the
        // share has one digit or three.
        addArrow(page, share.position() + Point{share.width() / 2 + 25, 0}, 30, (*shares)[side].advice);
    };
    addSide(0, page.across(250), BuildingType::commercial,
            {{city.communityJobs, "community"},
             {city.sportsJobs, "sports"},
             {city.commercialJobs, "commercial"}});
    addSide(1, page.across(690), BuildingType::industrial,
            {{city.transportJobs, "transport"},
             {city.utilityJobs, "utilities"},
             {city.farmingJobs, "farming"},
             {city.militaryJobs, "military"},
             {city.industrialJobs, "industrial"}});
}

void buildHappiness(const Page& page) {
    const ui::Kit& kit = page.use.kit;
    const GameStats& gameStats = page.use.gameStats;
    // At the design width the plots are (960 - 180) / 2 = 390 wide around 250 and 710, so they
    // cover 55 to 445 and 515 to 905, with 70 between them for the right graph's labels.
    const double leftX = kit.screen.W / 4 + 10, rightX = kit.screen.W * 3 / 4 - 10;
    const Size plot{(kit.screen.W - 180) / 2, page.down(300)};

    page.addHeading({leftX, headingY(page)}, "city happiness", plot.width, Align::centre);
    addGraph(kit, page.group, Bounds::around({leftX, page.down(250)}, plot),
             historyOf(gameStats.lastThirtyDays, Series::happinessRatio), happinessGraphScale());

    page.addHeading({rightX, headingY(page)}, "city balance", plot.width, Align::centre);
    // Kept in a variable because the scale is worked out from the same values that are drawn; the
    // happiness graph needs no values for its scale.
    const std::vector<double> balance = historyOf(gameStats.lastThirtyDays, Series::balance);
    addGraph(kit, page.group, Bounds::around({rightX, page.down(250)}, plot), balance,
             balanceGraphScale(kit.language, balance));
    ui::TextStyle style = adviceStyle(kit.language, plot.width, Align::centre);
    // One size below the other advice, as this line has to fit a height of 24 between heading and
    // graph.
    style.size -= 1;
    ui::addText(kit, page.group, {rightX, headingY(page) + 20}, balanceAdvice(gameStats, kit.language), style)
        .shrinkToFit({plot.width, 24});
}

} // namespace

void buildOverviewPage(const Page& page, OverviewTab first) {
    // The tab's builder holds copies of the page and the function pointer, so it does not depend
    // on this call's locals.
    const auto tab = [&](std::string_view caption, void (*build)(const Page&)) {
        return Tab{.caption = page.use.kit.translate(caption),
                   .build = [page, build](const Group& subPage) { build(page.within(subPage)); }};
    };
    // `first` is used as an index, so the tabs must stand in the order of OverviewTab: a value of
    // employment, 2, opens the third.
    Tabs(page.use.kit, page.group, TabRow::pills({page.size.width - 15, 4}, 4),
         {tab("OVERVIEW", buildDemand), tab("UTILITIES", buildUtilities), tab("EMPLOYMENT", buildEmployment),
          tab("HAPPINESS", buildHappiness)},
         static_cast<std::size_t>(first));
}

} // namespace plotmere::stats
