#pragma once

#include "screens/common/report_table.hpp"

namespace plotmere {

class BuildingPictures;
class City;
class Overlays;
class RecordKeeper;
class Scene;
class Statistics;
class Traffic;
struct GameStats;
struct TileGraphics;
template <class Cell>
class Grid;

namespace stats {

struct CitySurvey;

struct Needs {
    const ui::Kit& kit;
    Overlays& overlays;
    const City& city;
    GameStats& gameStats;
    const Traffic& traffic;
    const BuildingPictures& pictures;
    const Grid<TileGraphics>& graphics;
    Statistics& statistics;
    RecordKeeper& recordKeeper;
};

/// What a page draws with and into. Handlers keep a copy; what it refers to lasts as long as the screen.
struct Page {
    const Needs& use;
    const CitySurvey& survey;
    /// Its origin is the page's top left corner.
    Group group;
    Size size;
    /// How far the page's group stands below the top of the screen.
    double top;
    /// The whole screen's group, for dialogs.
    Group screen;
    /// For what is opened above the screen, such as a keypad: it outlives the page when the screen is made
    /// afresh for a new window shape.
    const Scene& scene;

    /// The same page, drawing into one of its sub-pages.
    Page within(const Group& subPage) const { return {use, survey, subPage, size, top, screen, scene}; }

    /// These stretch a length of the 960 by 540 design to the window.
    double across(double x) const { return x * use.kit.screen.W / contentSize.width; }
    double down(double y) const { return y * use.kit.screen.H / contentSize.height; }
    /// The height at which pies stand: the screen's middle, less half the page's own drop.
    double centreLine() const { return use.kit.screen.centreY - top / 2; }

    /// Over the page's whole width.
    TableLayout fullTable(double headerHeight, double rowHeight) const;
    /// In the heading font, made smaller rather than wider than `width`. The key is translated here.
    void addHeading(Point position, std::string_view key, double width, Align align = Align::left) const;

    // Cells.
    ValueText word(std::string_view key) const { return {use.kit.translate(key)}; }
    ValueText number(double value, Colour colour = theme::UIColour1) const;
    ValueText money(double value, Colour colour) const;
    ValueText balance(double value, Plus plus = Plus::omitted) const;
    /// "none" for 0.
    std::string numberOrNone(double value, Digits digits = Digits::shortened) const;
};

enum class OverviewTab : std::uint8_t { overview, utilities, employment, happiness };

void buildOverviewPage(const Page& page, OverviewTab first);
void buildAnalyticsPage(const Page& page);
void buildFinancePage(const Page& page);
void buildCoveragePage(const Page& page);
void buildEcologyPage(const Page& page);
/// `onTraded` is called once the player has confirmed a trade and it has been stored.
void buildTradingPage(const Page& page, const std::function<void()>& onTraded);
void buildUsagePage(const Page& page);
void buildTransportPage(const Page& page);
void buildSixtyDaysPage(const Page& page);

} // namespace stats

} // namespace plotmere
