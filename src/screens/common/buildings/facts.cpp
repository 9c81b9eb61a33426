/*
 * Puts a building's figures into translated words and picks the icon or utility that stands for
 * what it yields. `FactSheet` gathers its lines in the order of the calls, and its text helpers
 * return strings that a caller passes on to `add`. The functions that choose a yield go through a
 * fixed list and take the first positive amount, so the order of each list decides.
 */
#include "screens/common/buildings/facts.hpp"

#include "city/grid/building_kinds.hpp"
#include "city/grid/tile.hpp"
#include "frame/core/formatting.hpp"
#include "frame/core/language.hpp"

#include <fmt/format.h>

namespace plotmere {

// Only the label is looked up; the value goes in as it is, so a caller translates any words in it
// beforehand.
void FactSheet::add(std::string_view labelKey, std::string value) {
    facts.push_back({language.translate(labelKey), std::move(value)});
}

// Adds two lines, or none when the building is no city service. The emergency kind stands for
// three services and names them all. The radius is passed in rather than read from the row.
void FactSheet::addService(const BuildingSpec& row, double radius) {
    if (!isCityService(&row))
        return;
    add("service", row.cityService == CityService::emergency
                       ? fmt::format("{}, {}, {}", language.translate("police"), language.translate("fire"),
                                     language.translate("health"))
                       : language.translate(nameOf(row.cityService)));
    add("area of effect", language.translate("<> tiles", number(getAreaOfEffectByRadius(radius))));
}

// Homes that also have a yield count as mixed use, whatever type the row gives; an arcology keeps
// its own type.
void FactSheet::addType(const BuildingSpec& row) {
    const bool isMixed = row.residential > 0 && row.yield > 0 && row.type != BuildingType::arcology;
    add("type", language.translate(isMixed ? "mixed use" : nameOf(row.type)));
}

void FactSheet::addUpgrade(int level) {
    add("upgrade",
        level >= maxUpgrade ? language.translate("maximum") : fmt::format("{} / {}", level, maxUpgrade));
}

std::string FactSheet::number(double value) const {
    return commaValue(language, value, Digits::shortened);
}

std::string FactSheet::amount(double value, std::string_view unitKey) const {
    return number(value) + " " + language.translate(unitKey);
}

std::string FactSheet::plainAmount(double value, std::string_view unitKey) const {
    return engine::numberText(value) + " " + language.translate(unitKey);
}

// `what` is finished text, such as the result of `money`; only the word between and the time are
// put into the language here.
std::string FactSheet::every(const std::string& what, double seconds) const {
    return fmt::format("{} {} {}", what, language.translate("every"), convertMinutes(language, seconds));
}

namespace {

using Yield = std::pair<double, std::string_view>;

// Amounts of zero or below are passed over, so a building that consumes power never gets the power
// icon. The views returned point to constants, which outlive the list.
std::string_view firstYield(std::initializer_list<Yield> yields) {
    for (const auto& [amount, icon] : yields)
        if (amount > 0)
            return icon;
    return {};
}

} // namespace

std::string_view yieldIcon(const BuildingSpec& row) {
    return firstYield({{row.yieldDiamonds, "diamonds"},
                       {row.yieldGold, "gold"},
                       {row.power, resourceIcon::power},
                       {row.water, resourceIcon::water},
                       {row.food, resourceIcon::food},
                       {row.trash, resourceIcon::trash}});
}

// Gold comes before diamonds here, and food before power. A building with 5 power and 3 food shows
// food in this order, but power in that of `yieldIcon`.
std::string_view storedYieldIcon(const BuildingSpec& row) {
    return firstYield({{row.yieldGold, "gold"},
                       {row.yieldDiamonds, "diamonds"},
                       {row.food, resourceIcon::food},
                       {row.power, resourceIcon::power},
                       {row.water, resourceIcon::water},
                       {row.trash, resourceIcon::trash}});
}

// Returned by value, since the list lasts no longer than the loop. With 0 power, 4 water and 2
// trash the result is water, 4.
UtilityOutput utilityOutput(const BuildingSpec& row) {
    for (const UtilityOutput& output :
         {UtilityOutput{"power", row.power}, {"water", row.water}, {"trash", row.trash}})
        if (output.amount > 0)
            return output;
    return {};
}

// A name that differs from the original is the player's own text and no translation key, so it is
// not looked up.
std::string shownName(const Language& language, const BuildingSpec& row) {
    return row.displayName == row.originalName ? language.translate(row.displayName) : row.displayName;
}

} // namespace plotmere
