#pragma once

#include "frame/core/building_spec.hpp"

#include <string>
#include <string_view>
#include <vector>

// The words and figures in which the building screens describe a building.
namespace plotmere {

class Language;

/// One line of a sheet, translated. Either side may be empty.
struct Fact {
    std::string label;
    std::string value;

    bool operator==(const Fact&) const = default;
};

/// Collects the lines of a sheet.
class FactSheet {
public:
    explicit FactSheet(const Language& language) : language(language) {}

    void add(std::string_view labelKey, std::string value);
    /// A further line of the last value.
    void continueWith(std::string value) { facts.push_back({"", std::move(value)}); }
    /// The kind of service, and the tiles that it covers at this radius.
    void addService(const BuildingSpec& row, double radius);
    void addType(const BuildingSpec& row);
    void addUpgrade(int level);

    /// Shortened: "12.5k"; nothing for zero.
    std::string number(double value) const;
    /// "12.5k power".
    std::string amount(double value, std::string_view unitKey) const;
    /// In all its digits, without separators: "1500 gold".
    std::string plainAmount(double value, std::string_view unitKey) const;
    std::string money(double value) const { return "$" + number(value); }
    /// "$500 every 5 mins".
    std::string every(const std::string& what, double seconds) const;

    const Language& language;
    std::vector<Fact> facts;
};

/// What a building adds to the city's resources, or with a minus sign takes from them.
struct ResourceEffects {
    double trash = 0;
    double food = 0;
    double water = 0;
    double power = 0;
    double pollution = 0;
    double happiness = 0;
};

/// The atlas frames of the resources.
namespace resourceIcon {
constexpr std::string_view happiness = "buildinginfo1";
constexpr std::string_view power = "buildinginfo2";
constexpr std::string_view water = "buildinginfo3";
constexpr std::string_view ecology = "buildinginfo4";
constexpr std::string_view trash = "buildinginfo5";
constexpr std::string_view food = "buildinginfo6";
} // namespace resourceIcon

/// The frame of what a building produces; empty for money or nothing. The build menu and the warehouse look
/// for the kinds of yield in orders of their own.
std::string_view yieldIcon(const BuildingSpec& row);
std::string_view storedYieldIcon(const BuildingSpec& row);

/// The first of power, water and trash disposal that a building provides.
struct UtilityOutput {
    /// A translation key; empty when it provides none.
    std::string_view name;
    double amount = 0;
};
UtilityOutput utilityOutput(const BuildingSpec& row);

inline bool isGreenEnergy(const BuildingSpec& row) {
    return row.power > 0 && row.pollution < 0;
}

/// Not bought with money: its upgrades are free, and deleting it needs a confirmation.
inline bool isPrecious(const BuildingSpec& row) {
    return row.isPremium || row.gold > 0 || row.diamonds > 0;
}

/// Translated, or the player's own name for it.
std::string shownName(const Language& language, const BuildingSpec& row);

} // namespace plotmere
