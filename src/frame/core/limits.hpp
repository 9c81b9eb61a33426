#pragma once

#include <array>
#include <string>
#include <string_view>

// The game's limits, chances and prices.
namespace plotmere::limits {

/// Per cent chance of a diamond when a contract completes.
constexpr int lowDiamondChance = 3;
constexpr int mediumDiamondChance = 5;
constexpr int highDiamondChance = 8;

constexpr int maxLevel = 1000;
/// In characters: what a player may type, a name as it is restored, and a city's name as a visit shows it.
constexpr std::size_t longestEntry = 30;
/// The first `longestEntry` characters without the blanks at their ends: what the text entry keeps of what
/// is typed, and so the most that a restored name may hold, whatever wrote the record.
std::string cutToEntry(std::string_view text);
/// In characters: a city's name in the lists of cities.
constexpr std::size_t longestListedName = 40;
/// The cities of a list that are kept from a reply: no rank beyond the 500th is told.
constexpr std::size_t longestCityList = 500;
/// The data server's notices that are kept from a reply, the newest.
constexpr std::size_t mostNotices = 100;
/// In characters: a notice's header, which shrinks to fit one line, and its text, more than the tallest list
/// shows of it.
constexpr std::size_t longestNoticeHeader = 100;
constexpr std::size_t longestNoticeText = 20'000;
constexpr int maxFiresPerDay = 100;
constexpr int maxWarehouseSpace = 200;
/// Copies of one building in one warehouse slot.
constexpr int maxWarehouseDepth = 10;
/// In tiles.
constexpr int maxRunwayLength = 8;
constexpr int maxCars = 5000;
/// Atlas pages that hold the pictures of one of every building, the world's sheets and the interface, so
/// that a city never waits for the atlas to grow. A page with its mip levels is 21 MiB.
constexpr int atlasPages = 12;
constexpr int maxRandomPlanes = 12;
constexpr int maxAdsPerDay = 30;
/// In seconds.
constexpr int timeBetweenAds = 90;

/// The weight of each service's coverage in a building's happiness factor.
constexpr double bonusFactorForCityServices = 0.2;

/// Money per unit, sold or bought.
constexpr struct {
    double power = 3;
    double water = 3;
    double food = 2;
    double trash = 3;
} sellPrice;

/// Buildings whose effect is an occasional launch or eruption.
constexpr auto buildingsWithEmitter = std::to_array<std::string_view>(
    {"c143", "m28", "m29", "m152", "l33", "l34", "l39", "l40", "l75", "l76", "l77", "l78"});

/// Row n holds the candidates for the player's n-th bonus building.
constexpr std::array<std::array<std::string_view, 8>, 10> bonusBuildings = {{
    {"r290", "r241", "r242", "c7", "c85", "i4", "g7", "u3"},
    {"r291", "r292", "c8", "c95", "c162", "i5", "g8", "s6"},
    {"r293", "r240", "r239", "c139", "c10", "i9", "u22", "s395"},
    {"r259", "r258", "c112", "c65", "c163", "i44", "s7", "s11"},
    {"r341", "r245", "r246", "c140", "c166", "i10", "g67", "u29"},
    {"r247", "r248", "c165", "c68", "i64", "g121", "u18", "s25"},
    {"r249", "r342", "c70", "c44", "i11", "g9", "u26", "s366"},
    {"r142", "r210", "c180", "c182", "i12", "g10", "i26", "s370"},
    {"r219", "r220", "r190", "c183", "i56", "g11", "s371", "s174"},
    {"r17", "r127", "r133", "c158", "i42", "g99", "s434", "s358"},
}};

} // namespace plotmere::limits
