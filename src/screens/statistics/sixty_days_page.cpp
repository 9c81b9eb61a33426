/*
 * Shows the history of one figure at a time as a graph, picked from a drop-down. The choices table
 * feeds both the menu and drawSeries(), which redraws the graph in a group of its own.
 */
#include "screens/common/drop_down.hpp"
#include "screens/common/graph.hpp"
#include "screens/statistics/colours.hpp"
#include "screens/statistics/figures/overview_figures.hpp"
#include "screens/statistics/page.hpp"
#include "state/game_stats.hpp"

namespace plotmere::stats {
namespace {

struct Choice {
    std::string_view name;
    Series series;
    Colour colour;
    std::string_view prefix{};
};

// The menu is filled in this order and its answer is used as an index here, so a new entry needs
// no other change. The first entry is shown at the start.
constexpr auto choices = std::to_array<Choice>({
    {"residential", Series::residential, colourOf(BuildingType::residential)},
    {"commercial", Series::commercial, colourOf(BuildingType::commercial)},
    {"industrial", Series::industrial, colourOf(BuildingType::industrial)},
    {"community", Series::community, {1, 0.5, 0}},
    {"sports", Series::sports, colourOf(BuildingType::sports)},
    {"transport", Series::transport, colourOf(BuildingType::transport)},
    {"pollution", Series::pollution, {0.5, 0, 0}},
    {"ecology", Series::ecology, {0, 0.5, 0}},
    {"total value", Series::netWorth, {0.6, 0, 0.6}, "$"},
    {"happiness", Series::happiness, Colour::grey(0.8)},
    {"income", Series::income, incomeColour, "$"},
    {"food", Series::food, colourOf(BuildingType::farming)},
});

void drawSeries(const Page& page, const Choice& choice) {
    const ui::Kit& kit = page.use.kit;
    std::vector<double> values = historyOf(page.use.gameStats.lastThirtyDays, choice.series);
    // Negative values are drawn as 0: an income of -250 leaves no bar.
    for (double& value : values)
        value = std::max(value, 0.0);
    // Empties the whole group, so the page passed in must hold nothing but the graph.
    page.group.clear();
    addGraph(
        kit, page.group,
        Bounds::around({kit.screen.centreX + 10, page.down(236) - 3}, {kit.screen.W - 120, page.down(360)}),
        values, barGraphScale(kit.language, values, choice.colour, choice.prefix));
}

} // namespace

void buildSixtyDaysPage(const Page& page) {
    // A sub-group for the graph alone keeps the heading and the menu when drawSeries() clears it.
    const Page graph = page.within(page.group.addGroup());
    drawSeries(graph, choices.front());
    page.addHeading({20, 16}, "change over the past 60 days", page.size.width - 280);

    // The handler copies `graph`, a local that ends with this function while the menu lives on.
    DropDownOptions menu{.centre = {page.size.width - 122, 16},
                         .onChosen = [graph](std::size_t chosen) { drawSeries(graph, choices.at(chosen)); },
                         .delayAfterChoice = 200ms};
    for (const Choice& choice : choices)
        menu.choices.push_back(page.use.kit.translate(choice.name));
    addDropDown(page.use.kit, page.group, std::move(menu));
}

} // namespace plotmere::stats
