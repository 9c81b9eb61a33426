/*
 * Shows cities as rows of a table that draws them on request. CityList::show stores the cities and
 * the look, then inserts rows, and the table calls drawRow for each row it renders, which finds
 * its city through the row's id. Buttons and crosses report back through onVisit and the look's
 * onRemove. The listeners hold `this`, so the list has to stay at its address while its rows
 * exist.
 */
#include "screens/common/city_list.hpp"

#include "engine/core/text.hpp"
#include "frame/core/build.hpp"
#include "frame/core/limits.hpp"
#include "frame/ui/buttons.hpp"
#include "frame/ui/panels.hpp"
#include "frame/ui/texts.hpp"
#include "state/game_stats.hpp"

namespace plotmere {
namespace {

constexpr double rowHeight = 52;
// From this level on a star takes the place of the number.
constexpr double starredLevel = 1000;

} // namespace

Visiting visitingOf(const CityRow& city) {
    // The version is tested first, so a city that is both too small and from a newer build counts
    // as needing an update.
    if (city.version > build::version)
        return Visiting::needsUpdate;
    return city.level >= GameStats::establishedLevel ? Visiting::allowed : Visiting::tooSmall;
}

CityList::CityList(const ui::Kit& kit, const Group& parent, Bounds area, std::string ownId,
                   std::function<void(const CityRow&)> onVisit)
    : kit(kit),
      ownId(std::move(ownId)),
      onVisit(std::move(onVisit)),
      table(parent, {.topLeft = {area.xMin, area.yMin},
                     .size = {area.width(), area.height()},
                     .onRowRender = [this](const engine::TableRow& row) { drawRow(row); }}) {}

void CityList::clear() {
    table.deleteAllRows();
    cities.clear();
}

void CityList::show(std::vector<CityRow> newCities, Look newLook) {
    clear();
    // drawRow reads both the cities and the look, so both have to be in place before the first row
    // is inserted.
    cities = std::move(newCities);
    look = std::move(newLook);
    table.setFootRoom(look.footRoom);
    for (std::size_t i = 0; i < cities.size(); ++i)
        table.insertRow(rowHeight);
    table.scrollView().scrollToPosition({}, 600ms);
}

void CityList::drawRow(const engine::TableRow& row) const {
    // Row ids count from 1, so row 3 shows cities[2]. Removing a row must not erase its city here,
    // as that would shift the cities of the rows below.
    const CityRow& city = cities[static_cast<std::size_t>(row.id - 1)];
    const bool isOwn = city.deviceID == ownId;
    const double width = row.size.width;
    const Group line = row.group.addGroup({0, rowHeight / 2});
    ui::addFadedBar(line, {width / 2, 0}, {width - 60, 48}, Colour::grey(0.15), row.id % 2 == 0 ? 0.5 : 1);

    ui::addText(kit, line, {66, 0}, std::to_string(row.id), {.colour = theme::UIColour2, .width = 60});
    addLevel(line, {114, 0}, city.level);

    // The columns are measured from here, which leaves more space at the edge when there is a tick
    // or cross. In a row 800 wide with a cross, this is 720: the name may take 174, the figure
    // ends at 570, the visit button is centred at 655 and the cross at 744.
    const double right = width - (look.onRemove || look.showsTicks ? 80 : 40);
    const std::string name = isOwn && look.namesPlayer
                                 ? kit.translate("you")
                                 : engine::utf8::substring(city.name.value_or(kit.translate("New City")), 0,
                                                           limits::longestListedName);
    ui::addText(
        kit, line, {146, 0}, name,
        {.size = 18, .colour = isOwn ? theme::UIColour6 : theme::UIColour1, .width = 0, .align = Align::left})
        .shrinkToFit({right - 546, 44});
    ui::get5StarRatingImage(kit, line, city.cityRating.value_or(0)).setX(right - 330);
    ui::addText(kit, line, {right - 150, 0}, look.figure(city),
                {.size = 18, .width = 115, .align = Align::right});
    // The player's own row ends here, without visit button, tick or cross.
    if (isOwn)
        return;

    addVisitButton(line, {right - 65, 0}, city);
    if (visitingOf(city) == Visiting::needsUpdate) {
        // The panel is added after the row's contents to dim them, and before the tick and the
        // cross, which therefore stay bright on top of it.
        ui::addPanel(line, {width - 70, 48}, {width / 2, 0}).setFill(Colour::grey(0.15).withAlpha(0.85));
        ui::addText(kit, line, {width / 2, 0}, kit.translate("please update your game to visit this city"),
                    {.size = 17, .colour = {0.8, 0.2, 0.2}, .width = width - 200});
    }
    const Point end{right + 24, 0};
    if (look.showsTicks && city.action)
        kit.getImage(line, "yes1", end, Size{25, 25});
    // The listener keeps copies of the city and the id, because the reference points into a vector
    // that show() replaces.
    if (look.onRemove)
        kit.getImage(line, "close", end, Size{36, 36}).onTouchEnded([this, city, id = row.id] {
            look.onRemove(city);
            table.deleteRow(id, 400ms);
        });
}

void CityList::addLevel(const Group& group, Point centre, double level) const {
    group.addCircle(centre, 18).setFill(Colour::grey(0.2));
    if (level >= starredLevel)
        kit.getImage(group, "whitestar", centre, Size{25, 25}).setFill(theme::UIColour5);
    else
        ui::addText(kit, group, centre, engine::numberText(level),
                    {.size = 15, .colour = theme::UIColour5, .width = 0})
            .shrinkToFit({30, 30});
}

// The button is there for every other player's city, but disabled unless visitingOf allows the
// visit. It keeps its own copy of the city for the callback.
void CityList::addVisitButton(const Group& group, Point centre, const CityRow& city) const {
    ui::newButton(kit, {.group = group,
                        .position = centre,
                        .dimensions = {130, 35},
                        .text = kit.translate("VISIT"),
                        .font = kit.textFont(),
                        .size = 13,
                        .disabled = visitingOf(city) != Visiting::allowed,
                        .onRelease = [this, city] { onVisit(city); }});
}

} // namespace plotmere
