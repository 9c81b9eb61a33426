/*
 * Draws a building's figures on two or three pages in one wide strip and moves that strip a page
 * at a time. The constructor draws the statistics and the bars, adds the breakdown when the report
 * has one, and only then sets the strip's width. The view scrolls by code only: onSwipe measures
 * the finger's travel from swipeFrom and asks for a turn once it is long enough. Swipes and
 * chevrons both end in show, which sets the page, scrolls, updates the chevrons and tells onTurn.
 */
#include "screens/buildinginfo/info_pages.hpp"

#include "frame/core/numbers.hpp"
#include "frame/ui/bars.hpp"
#include "screens/buildinginfo/building_report.hpp"
#include "screens/common/buildings/widgets.hpp"

#include <fmt/format.h>

namespace plotmere {
namespace {

using namespace cards;

/// Of a page, clear of the chevrons.
constexpr Bounds body{34, 4, 431, 311};
// The finger must travel more than this. From 300, a move to 260 does nothing, while 259 turns to
// the next page.
constexpr double swipeDistance = 40;

std::string percentText(double percent) {
    return engine::numberText(roundHalfUp(percent)) + "%";
}

void drawStatistics(const ui::Kit& kit, const Group& page, const BuildingReport& report) {
    const Tile& tile = report.tile;
    // The band takes the lowest 38 of the body, from 273 to 311, so the facts above it end at 267.
    const Bounds band{body.xMin - 8, body.yMax - 38, body.xMax + 8, body.yMax};
    addFacts(kit, page, {body.xMin, body.yMin, body.xMax, band.yMin - 6}, report.facts());
    addWell(page, band);
    addResourceEffects(
        kit, page, {body.xMax, band.centre().y},
        {tile.rt_trash, tile.rt_food, tile.rt_water, tile.rt_power, tile.rt_pollution, tile.rt_happiness},
        false);
}

void drawBars(const ui::Kit& kit, const Group& page, const BuildingReport& report) {
    // The value is a fraction, so 0.75 reads 75%. Lines are 75 apart and start at 20, 95, 170 and
    // 245.
    const auto labelled = [&](std::string_view key, double x, int line, double width, double value) {
        const double y = body.yMin + 16 + 75 * line;
        addLabel(kit, page, {x, y}, kit.translate(key), {.size = 17, .colour = muted, .room = width});
        return ui::BarOptions{.group = page,
                              .position = {x, y + 29},
                              .dimensions = {width, 26},
                              .scale = value,
                              .time = 0ms,
                              .text = percentText(value * 100),
                              .font = kit.textFont(),
                              .size = 16};
    };
    // The factor is a deviation from 1, so -0.25 reads 75%. This value is not clamped here, unlike
    // those of the other bars.
    ui::newHappinessBar(labelled("happiness", body.xMin, 0, body.width(), 1 + report.tile.happinessFactor));

    // The sign chooses the label and the colours, the size the length: 0.3 and -0.3 both give 75%,
    // and from 0.4 either way the bar is full.
    const double air = report.tile.pollutionFactor;
    ui::BarOptions ecology = labelled(air >= 0 ? "ecology" : "pollution", body.xMin, 1, body.width(),
                                      mclamp(std::abs(air) * 2.5, 0, 1));
    ecology.fromColour = air >= 0 ? Colour{0, 0.1, 0} : Colour{0.1, 0, 0};
    ecology.toColour = air >= 0 ? Colour{0, 0.4, 0} : Colour{0.5, 0, 0};
    ui::newCoverageBar(ecology);

    const double half = body.width() / 2 - 8;
    const auto addService = [&](std::string_view key, double x, int line, double coverage, Colour colour) {
        ui::BarOptions bar = labelled(key, x, line, half, mclamp(coverage, 0, 1));
        bar.color = colour;
        ui::newStatsBar(bar);
    };
    addService("police", body.xMin, 2, report.stats.police, {0, 0, 0.6});
    addService("fire", body.xMax - half, 2, report.stats.fire, {0.6, 0, 0});
    addService("health", body.xMin, 3, report.stats.health, {0, 0.6, 0});
    addService("education", body.xMax - half, 3, report.stats.education, {0.6, 0.6, 0});
}

void drawBreakdown(const ui::Kit& kit, const Group& page, const std::vector<BreakdownRow>& rows,
                   bool advancedMode) {
    const double valueX = body.centre().x - 20;
    double y = body.yMin + 16;
    for (const BreakdownRow& row : rows) {
        addLabel(kit, page, {body.xMin, y}, kit.translate(row.cause),
                 {.size = 18, .colour = muted, .room = 165});
        // A value of 0 gets no figures. Without details it reads as no coverage, except in the
        // first row, which is told apart by its address, so the loop must go by reference.
        if (row.value != 0) {
            const Colour colour = row.value > 0 ? green : red;
            addLabel(kit, page, {valueX, y},
                     (row.value > 0 ? "+ " : "- ") + kit.commaValue(std::abs(row.value)),
                     {.size = 18, .colour = colour});
            addLabel(kit, page, {body.xMax, y}, percentText(row.percent),
                     {.size = 18, .colour = colour, .align = Align::right});
        } else if (row.details.empty() && &row != &rows.front()) {
            addLabel(kit, page, {valueX, y}, kit.translate("no coverage"),
                     {.size = 18, .colour = red, .room = body.xMax - valueX});
        }
        // Each detail moves y before it is drawn: a row at 20 with two details has them at 38 and
        // 56, and the next row at 96.
        if (advancedMode)
            for (const std::string& detail : row.details)
                addLabel(kit, page, {body.xMin, y += 18}, detail,
                         {.size = 13, .colour = Colour::grey(0.62), .room = body.width()});
        y += 40;
    }
}

} // namespace

// The handlers of the view and the chevrons keep this pointer, so the object must also stay at its
// address.
InfoPages::InfoPages(const ui::Kit& kit, const Group& group, const BuildingReport& report, Options given)
    : kit(kit),
      options(std::move(given)),
      view(group, {.size = pageSize,
                   .scrolling = engine::Scrolling::byCodeOnly,
                   .onTouch = [this](const TouchEvent& event) { onSwipe(event); }}) {
    drawStatistics(kit, addPage(), report);
    drawBars(kit, addPage(), report);
    if (const std::vector<BreakdownRow> rows = report.breakdown(); !rows.empty())
        drawBreakdown(kit, addPage(), rows, options.advancedMode);
    // Needs the final pageCount, so it follows the last addPage.
    view.setScrollSize({pageCount * pageSize.width, pageSize.height});
    if (options.hasChevrons) {
        leftChevron = addChevron(group, -1).setVisible(false);
        rightChevron = addChevron(group, 1);
    }
    // Opening on page 1 tells onTurn nothing. A first page of 3 becomes 2 when there is no
    // breakdown.
    if (options.firstPage > 1)
        show(options.firstPage);
}

// Before the increment pageCount is the new page's index, after it the total.
Group InfoPages::addPage() {
    return view.content().addGroup({pageCount++ * pageSize.width, 0});
}

// Goes into the outer group, not the view's content, so that it stays put while the pages move.
Group InfoPages::addChevron(const Group& group, int direction) {
    const Point centre{direction < 0 ? 13 : pageSize.width - 13, pageSize.height / 2};
    return ui::getChevron(kit, group, centre, {76, 24},
                          direction < 0 ? ui::Chevron::left : ui::Chevron::right, true)
        .onTouchEnded([this, direction] { turn(direction); });
}

void InfoPages::onSwipe(const TouchEvent& event) {
    const double x = event.position.x;
    if (event.phase == TouchPhase::began)
        swipeFrom = x;
    if (event.phase != TouchPhase::moved || !swipeFrom || std::abs(x - *swipeFrom) <= swipeDistance)
        return;
    const int direction = x < *swipeFrom ? 1 : -1;
    // At either end swipeFrom is kept, so the finger must pass its starting point by more than 40
    // the other way to turn.
    if (page + direction < 1 || page + direction > pageCount)
        return;
    // Without a start, further moves of this touch turn nothing until the page arrives. Travel is
    // then counted from x, so a finger still down can go on to another page.
    swipeFrom.reset();
    turn(direction, [this, x] { swipeFrom = x; });
}

void InfoPages::turn(int direction, std::function<void()> onArrival) {
    show(page + direction, 200ms, std::move(onArrival));
}

void InfoPages::show(int wanted, Millis time, std::function<void()> onArrival) {
    // Set before the scroll starts, so a turn asked for meanwhile counts from the page being
    // reached.
    page = std::clamp(wanted, 1, pageCount);
    view.scrollToPosition({-(page - 1) * pageSize.width, 0}, time, std::move(onArrival));
    leftChevron.setVisible(page > 1);
    rightChevron.setVisible(page < pageCount);
    // Called without a test, and an empty std::function throws, so onTurn must be set.
    options.onTurn(page);
}

} // namespace plotmere
