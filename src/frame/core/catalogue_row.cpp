/*
 * Turns one JSON object into a finished `BuildingSpec`, or into the first fault found.
 * `completeRow` checks that the required keys are there, hands each key to `readField`, lets
 * `derive` compute the dependent fields and then tests the table of rules. That order matters,
 * since several rules read `size` or `isPremium`, which are set only by `derive`.
 */
#include "frame/core/catalogue_row.hpp"

#include "engine/core/json.hpp"
#include "engine/core/text.hpp"
#include "frame/core/limits.hpp"
#include "frame/core/map_constants.hpp"
#include "frame/core/numbers.hpp"

#include <nlohmann/json.hpp>

namespace plotmere {
namespace {

using Spec = BuildingSpec;
using Json = nlohmann::json;

// Ties a JSON key to the member it fills. The kind of member pointer held in the variant also
// decides which JSON type `assign` accepts.
struct Field {
    std::string_view key;
    std::variant<double Spec::*, int Spec::*, std::optional<int> Spec::*, bool Spec::*, std::string Spec::*>
        member;
};

// A new plain field needs only a line here. Keys that need parsing of their own are handled in
// `readField` before this table is searched.
constexpr auto plainFields = std::to_array<Field>({
    {"name", &Spec::name},
    {"displayName", &Spec::displayName},
    {"width", &Spec::width},
    {"height", &Spec::height},
    {"price", &Spec::price},
    {"gold", &Spec::gold},
    {"diamonds", &Spec::diamonds},
    {"unlock", &Spec::unlock},
    {"xp", &Spec::xp},
    {"residential", &Spec::residential},
    {"jobs", &Spec::jobs},
    {"employment", &Spec::employment},
    {"power", &Spec::power},
    {"water", &Spec::water},
    {"trash", &Spec::trash},
    {"food", &Spec::food},
    {"pollution", &Spec::pollution},
    {"happiness", &Spec::happiness},
    {"yield", &Spec::yield},
    {"yieldGold", &Spec::yieldGold},
    {"yieldDiamonds", &Spec::yieldDiamonds},
    {"timeToYield", &Spec::timeToYield},
    {"radius", &Spec::radius},
    {"needsRoad", &Spec::needsRoad},
    {"needsRailway", &Spec::needsRailway},
    {"needsTrack", &Spec::needsTrack},
    {"nextToWater", &Spec::nextToWater},
    {"onWater", &Spec::onWater},
    {"onShore", &Spec::onShore},
    {"onRoad", &Spec::onRoad},
    {"canPlaceOnPath", &Spec::canPlaceOnPath},
    {"canPlaceOnRoadRail", &Spec::canPlaceOnRoadRail},
    {"hasSubway", &Spec::hasSubway},
    {"isRunway", &Spec::isRunway},
    {"isTaxiway", &Spec::isTaxiway},
    {"isSpecial", &Spec::isSpecial},
    {"isSeasonal", &Spec::isSeasonal},
    {"display", &Spec::display},
    {"new", &Spec::isNew},
    {"search", &Spec::search},
    {"url", &Spec::url},
    {"tile", &Spec::tile},
    {"roadPiece", &Spec::roadPiece},
    {"emitter", &Spec::emitter},
    {"emitterX", &Spec::emitterX},
    {"emitterY", &Spec::emitterY},
    {"isCountryFlag", &Spec::isCountryFlag},
    {"isStaticPlane", &Spec::isStaticPlane},
    {"useMask", &Spec::useMask},
});

// Writes the value only if its JSON type suits the target, and tells whether it did. Nothing is
// converted between kinds: a bool refuses 1 and a number refuses "1". The last branch serves both
// `int` and `std::optional<int>` and rounds down, so 2.7 becomes 2 and -0.5 becomes -1.
template <class Value>
bool assign(Value& target, const Json& value) {
    if constexpr (std::is_same_v<Value, std::string>)
        return value.is_string() && (value.get_to(target), true);
    else if constexpr (std::is_same_v<Value, bool>)
        return value.is_boolean() && (value.get_to(target), true);
    else if constexpr (std::is_same_v<Value, double>)
        return value.is_number() && (value.get_to(target), true);
    else
        return value.is_number() && (target = floorToInt(value.get<double>()), true);
}

int diamondChanceOf(const Json& value) {
    return value == "low"      ? limits::lowDiamondChance
           : value == "medium" ? limits::mediumDiamondChance
           : value == "high"   ? limits::highDiamondChance
                               : 0;
}

/// False for an unknown key or a value that does not suit it.
bool readField(Spec& row, std::string_view key, const Json& value) {
    // Reading a string out of another JSON type would throw, so such a value reaches the parsers
    // as "?".
    const std::string text = value.is_string() ? value.get<std::string>() : "?";
    if (key == "type") {
        const auto type = parseBuildingType(text);
        row.type = type.value_or(row.type);
        return type.has_value();
    }
    if (key == "cityService") {
        const auto service = parseCityService(text);
        row.cityService = service.value_or(row.cityService);
        return service.has_value();
    }
    if (key == "diamondChance") {
        row.diamondChance = diamondChanceOf(value);
        return true;
    }
    for (const Field& field : plainFields)
        if (field.key == key)
            return std::visit([&](auto member) { return assign(row.*member, value); }, field.member);
    return false;
}

// Fills the fields that follow from authored ones, so it must run after all keys are read. A
// negative amount of power, water or trash means that the building needs that service.
// `originalName` starts equal to `displayName` and keeps the authored name, in lower case, when
// `Catalogue::setDisplayName` replaces the other.
void derive(Spec& row) {
    // Rounded down here and checked later: a width of 150 gives 2 tiles, and the width rule
    // refuses it because 2 * 60 is not 150.
    row.size = floorToInt(row.width / map::tileW);
    row.vram = row.width * row.height * 16;
    row.displayName = row.originalName = engine::asciiLower(row.displayName);
    row.needsPower = row.power < 0;
    row.needsWater = row.water < 0;
    row.needsTrash = row.trash < 0;
    row.isPremium = row.name.starts_with("pr");
}

/// Car parks name their random variants by appending a number to the id.
bool clashesWithVariants(std::string_view id) {
    // The three bare ids pass, as they are no longer than 3 characters; "g451" clashes.
    return id.size() > 3 && (id.starts_with("g45") || id.starts_with("g46") || id.starts_with("c45"));
}

// The text states what must hold and doubles as the reason for a refusal, so it has to stay true
// to its test.
struct Rule {
    const char* text;
    bool (*holds)(const Spec&);
};

// Tested from the top, and the first broken rule is the one reported. An empty name fails at the
// first, so the later tests of `name[0]` always see a real character.
constexpr auto rules = std::to_array<Rule>({
    {"an id is letters and digits",
     [](const Spec& row) { return !row.name.empty() && engine::percentEncode(row.name, "") == row.name; }},
    {"no other id begins with g45, g46 or c45",
     [](const Spec& row) { return !clashesWithVariants(row.name); }},
    {"only trees begin with t and only landscape with l, and both are decorations",
     [](const Spec& row) {
         // This works in one direction only: a decoration may begin with other letters too.
         return (row.name[0] != 't' && row.name[0] != 'l') || row.type == BuildingType::decorations;
     }},
    {"a building is 1 to 6 tiles of 60 points wide, and has a height",
     [](const Spec& row) {
         return row.size >= 1 && row.size <= 6 && row.size * map::tileW == row.width && row.height > 0;
     }},
    {"a price is in one currency and not negative",
     [](const Spec& row) {
         // The comparisons add up as 0 or 1 each, so a price of 100 with 5 gold gives 2 and fails.
         // Once at most one amount differs from zero, the sum below is that amount, and its sign
         // is the sign of the price.
         return (row.price != 0) + (row.gold != 0) + (row.diamonds != 0) <= 1 &&
                row.price + row.gold + row.diamonds >= 0;
     }},
    {"a tree is one tile and priced in money",
     [](const Spec& row) {
         return row.name[0] != 't' || (row.size == 1 && row.gold == 0 && row.diamonds == 0);
     }},
    {"a building that yields has a timeToYield",
     [](const Spec& row) {
         return row.yield + row.yieldGold + row.yieldDiamonds <= 0 || row.timeToYield > 0;
     }},
    {"a utility provides power, water or trash",
     [](const Spec& row) {
         return row.type != BuildingType::utilities || row.power > 0 || row.water > 0 || row.trash > 0;
     }},
    {"an arcology is special, seasonal or premium",
     [](const Spec& row) {
         return row.type != BuildingType::arcology || row.isSpecial || row.isSeasonal || row.isPremium;
     }},
});

} // namespace

std::variant<BuildingSpec, RowFault> completeRow(const Json& authored) {
    // A missing key would otherwise go unnoticed, because the loop below visits only the keys that
    // are present and the field would keep its default.
    for (const char* key : {"name", "width", "height", "type", "displayName", "happiness", "xp"})
        if (!authored.contains(key))
            return RowFault{std::string("it lacks ") + key};

    Spec row;
    // One unknown key refuses the whole row, so a misspelt optional key is reported instead of
    // silently leaving a default.
    for (const auto& [key, value] : authored.items())
        if (!readField(row, key, value))
            return RowFault{key + " is unknown or has a wrong value"};
    derive(row);

    for (const Rule& rule : rules)
        if (!rule.holds(row))
            return RowFault{rule.text};
    return row;
}

} // namespace plotmere
