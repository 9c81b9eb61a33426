/*
 * Builds the analytics, finance and coverage pages, all in the same way: set up a table, work out
 * the figures from the page's survey, add a row for each category or service, and end with the
 * totals. The cell helpers leave out the name, so rows and totals can share them. Their cells
 * follow the order of the headers, so a change to one needs the same change to the other. The
 * buildings of a row are moved into its tap handler, and the row must not be asked for them
 * afterwards.
 */
#include "frame/ui/texts.hpp"
#include "screens/statistics/building_popups.hpp"
#include "screens/statistics/figures/category_figures.hpp"
#include "screens/statistics/figures/coverage_figures.hpp"
#include "screens/statistics/figures/overview_figures.hpp"
#include "screens/statistics/page_dialog.hpp"
#include "state/game_stats.hpp"

namespace plotmere::stats {
namespace {

using Cells = std::vector<TableCell>;

Cells joined(Cells first, const Cells& rest) {
    first.insert(first.end(), rest.begin(), rest.end());
    return first;
}

// A capacity of 120 with 100 in use shows 120 and -20. With nobody there the cell is blank, even
// if there is capacity.
TableCell occupancyCell(const Page& page, double capacity, double actual) {
    return actual > 0 ? TableCell(page.number(capacity), page.balance(actual - capacity, Plus::shown))
                      : TableCell();
}

// Pollution is negated so that a minus is bad in every column: a pollution of 30 shows as -30. The
// three flows stand under power, water and trash, in that order.
Cells balanceCells(const Page& page, const AnalyticsRow& row) {
    return {page.balance(row.happiness), page.balance(-row.pollution), page.balance(row.flows[0]),
            page.balance(row.flows[1]), page.balance(row.flows[2])};
}

Cells financeCells(const Page& page, const FinanceRow& row) {
    // The second figure, `jobs`, stands under the "employment" header, and these seven cells fill
    // the columns after the name.
    return {page.number(row.number),
            page.number(row.jobs),
            page.money(row.value, engine::white),
            page.money(row.incomePerHour, gainGreen),
            ValueText("-$" + page.use.kit.commaValue(row.spent)),
            page.money(row.collected, gainGreen),
            page.number(row.upgrades)};
}

void showIncomeAnalysis(const Page& page, double incomePerHour, double offlineMaximum) {
    const ui::Kit& kit = page.use.kit;
    const PageDialog notice = PageDialog::notice(kit, page.screen, {700, 300}, "income analysis", 200ms,
                                                 PageDialog::Dismissal::outsidePanel);
    // Captures just the two amounts; the page comes in as `shown`, so the notice can be built
    // again on a different page.
    keepOpen(notice.asGroup(), [incomePerHour, offlineMaximum]() -> Reopening {
        return [=](const Page& shown) { showIncomeAnalysis(shown, incomePerHour, offlineMaximum); };
    });
    const Group dialog = notice.asGroup();
    double y = -70;
    // Each call moves `y` on, so the four lines land at -70, -20, 30 and 80. Text shrinks to 46
    // high to stay within the step of 50.
    const auto addLine = [&](const std::string& text, Colour colour) {
        dialog.addCircle({-322, y}, 3).setFill(colour);
        ui::addText(kit, dialog, {-305, y}, text,
                    {kit.language.isEnglish() ? 16.0 : 15.0, colour, 630, Align::left})
            .shrinkToFit({630, 46});
        y += 50;
    };
    // Amounts below 1 are written as $0, so 0.6 does not show as a fraction.
    const auto dollars = [&](double amount) { return "$" + (amount < 1 ? "0" : kit.commaValue(amount)); };

    const double share = page.use.gameStats.incomeMultiplier;
    addLine(kit.translate("balance employment and increase happiness to earn more income"), theme::UIColour6);
    // A share of 0.79 is red, 0.8 is already orange, and from 0.95 the line has the same colour as
    // the one above.
    addLine(incomeShareSentence(page.use.gameStats, kit.language), share < 0.8    ? warningRed
                                                                   : share < 0.95 ? warningOrange
                                                                                  : theme::UIColour6);
    addLine(kit.translate("your city will collect <> per hour while you are playing", dollars(incomePerHour)),
            theme::UIColour1);
    addLine(kit.translate("your city will collect a maximum of <> when you are not playing",
                          dollars(offlineMaximum)),
            theme::UIColour1);
}

Cells bonusCells(const Page& page, const CoverageRow& row) {
    return {page.number(row.number), page.balance(row.bonusResidents, Plus::shown),
            page.balance(row.bonusJobs, Plus::shown)};
}

} // namespace

void buildAnalyticsPage(const Page& page) {
    ReportTable table(page.use.kit, page.group, page.fullTable(28, 39),
                      {{"buildings", 1.25},
                       {"residents", 1.7, true},
                       {"employment", 1.7, true},
                       {"happiness"},
                       {"ecology"},
                       {"power"},
                       {"water"},
                       {"trash"}});
    // Not const, because the lists of buildings are moved out of its rows below.
    Analytics analytics = analyticsOf(page.survey, page.use.gameStats);
    // The rows run parallel to `categories`: the same index must mean the same category in both.
    for (std::size_t index = 0; index < categories.size(); ++index) {
        AnalyticsRow& row = analytics.rows[index];
        const Occupancy& occupancy = row.occupancy;
        std::function<void()> openList;
        // A category without buildings keeps an empty handler. Otherwise the handler owns the list
        // and passes on a copy at each tap, so it works again after the pop-up is closed.
        if (!row.buildings.empty())
            openList = [page, index, items = std::move(row.buildings)] {
                showBuildingList(page, categories[index], items);
            };
        table.addRow(joined({page.word(nameOf(categories[index])),
                             occupancyCell(page, occupancy.residentCapacity, occupancy.residents),
                             occupancyCell(page, occupancy.jobCapacity, occupancy.jobs)},
                            balanceCells(page, row)),
                     std::move(openList));
    }
    const AnalyticsRow& total = analytics.total;
    // The totals start at the second column and give the people and jobs themselves, without a
    // comparison to capacity.
    table.addTotals(joined({page.number(total.occupancy.residents), page.number(total.occupancy.jobs)},
                           balanceCells(page, total)));
}

void buildFinancePage(const Page& page) {
    ReportTable table(page.use.kit, page.group, page.fullTable(28, 39),
                      {{"buildings", 1.1},
                       {"number", 0.8},
                       {"employment"},
                       {"value"},
                       {"income / hr"},
                       {"spent"},
                       {"collected"},
                       {"upgrades", 0.9}});
    Finance finance = financeOf(page.survey, page.use.gameStats);
    for (std::size_t index = 0; index < categories.size(); ++index) {
        const std::string_view name = nameOf(categories[index]);
        FinanceRow& row = finance.rows[index];
        // The cells are made before the row's buildings are moved away in the next statement.
        const Cells cells = joined({page.word(name)}, financeCells(page, row));
        table.addRow(cells, breakdownOpener(page, Breakdown::notUpgraded, name, std::move(row.buildings)));
    }
    std::function<void()> openAnalysis;
    // Without a positive income the totals get no tap handler. The amounts are copied since
    // `finance` is gone once the page is built.
    if (const double income = finance.total.incomePerHour; income > 0)
        openAnalysis = [page, income, most = finance.offlineMaximum] {
            showIncomeAnalysis(page, income, most);
        };
    table.addTotals(financeCells(page, finance.total), std::move(openAnalysis));
}

void buildCoveragePage(const Page& page) {
    // Runs from no coverage to maximum coverage, the same order as `bandCounts`.
    constexpr auto bandColours =
        std::to_array<Colour>({{0.8, 0.2, 0.2}, {1, 0.5, 0.25}, {1, 1, 0}, {0.5, 1, 0}, {0, 1, 0}});
    ReportTable table(page.use.kit, page.group, page.fullTable(64, 59),
                      {{"services", 1.1},
                       {"number", 0.8},
                       {"residents"},
                       {"employment", 1.15},
                       {.header = "max\ncoverage", .legend = "< 100%"},
                       {.header = "high\ncoverage", .legend = "< 75%"},
                       {.header = "medium\ncoverage", .legend = "< 50%"},
                       {.header = "low\ncoverage", .legend = "< 25%"},
                       {.header = "no\ncoverage", .legend = "0%"}});
    Coverage coverage = coverageOf(page.survey);
    for (CoverageRow& row : coverage.rows) {
        Cells cells = joined({page.word(row.service)}, bonusCells(page, row));
        // The columns go from best to worst, so the bands are read backwards: 4, 3, 2, 1, 0.
        // Testing before the decrement keeps the unsigned index from wrapping inside the loop.
        for (std::size_t band = bandColours.size(); band-- > 0;)
            cells.emplace_back(page.number(row.bandCounts[band], bandColours[band]));
        table.addRow(cells,
                     breakdownOpener(page, Breakdown::noCoverage, row.service, std::move(row.buildings)));
    }
    // Only the first three figures are totalled; the band columns get no cells here.
    table.addTotals(bonusCells(page, coverage.total));
}

} // namespace plotmere::stats
