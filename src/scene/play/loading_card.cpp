/*
 * Builds the card from one city record and hands back its group, which holds all the parts, so
 * that whoever asked for it can take the whole card down at once.
 */
#include "scene/play/loading_card.hpp"

#include "engine/core/text.hpp"
#include "frame/core/limits.hpp"
#include "frame/ui/modal.hpp"
#include "frame/ui/panels.hpp"
#include "frame/ui/texts.hpp"

namespace plotmere {
namespace {

/// `position` lies between the label and its value.
void addFact(const ui::Kit& kit, const Group& card, Point position, std::string_view label,
             std::string_view value, double room) {
    // Label and value stand 10 to either side of `position`: at x = -200 the label is placed at
    // -210 and the value at -190.
    ui::addText(kit, card, position - Point{10, 0}, label,
                {.size = 26,
                 .colour = theme::UIColour2,
                 .width = 160,
                 .align = Align::right,
                 .font = theme::headingFont})
        .shrinkToFit({160, 34});
    ui::addText(kit, card, position + Point{10, 0}, value, {.size = 20, .width = room, .align = Align::left})
        .shrinkToFit({room, 30});
}

} // namespace

std::string shortNameOf(const CityRow& city) {
    // Cut by UTF-8 characters, not bytes, so no letter is split; a city without a name gives an
    // empty text.
    return engine::utf8::substring(city.name.value_or(""), 0, limits::longestEntry);
}

Group addLoadingCard(const ui::Kit& kit, const CityRow& city) {
    const Group card = ui::addCentredGroup(kit, kit.display.stage());
    ui::createScreenLock(kit, card, 0);
    ui::addScreenWideBar(kit, card, {}, 200, theme::UIColour3, 0.9, 100);
    ui::addTextNoWidth(kit, card, {0, -68}, kit.translate("loading, please wait..."), 34);
    // An unrated city gets no stars, and their row at -24 stays empty.
    if (city.cityRating)
        ui::get5StarRatingImage(kit, card, *city.cityRating).setY(-24);
    // Rows lie 42 apart, which clears the label's height limit of 34.
    addFact(kit, card, {-200, 20}, kit.translate("city name"), shortNameOf(city), 280);
    addFact(kit, card, {-200, 62}, kit.translate("population"), kit.commaValue(city.residential), 280);
    addFact(kit, card, {240, 20}, kit.translate("likes"), kit.commaValue(city.likes), 180);
    addFact(kit, card, {240, 62}, kit.translate("level"), engine::numberText(city.level), 180);
    return card;
}

} // namespace plotmere
