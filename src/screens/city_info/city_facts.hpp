#pragma once

#include "engine/core/colour.hpp"
#include "state/server_records.hpp"

#include <string_view>

namespace engine {
struct DeviceInfo;
}

// What the city information screen says, worked out without drawing.
namespace plotmere {

class City;
class Language;
struct GameStats;
struct GameTables;
struct RunState;

/// A label, which is a translation key, and its finished value.
struct CityFact {
    std::string_view label;
    std::string value;
    engine::Colour colour = engine::white;
};

struct FactSection {
    std::string_view heading;
    std::vector<CityFact> facts;
};

/// The word for how well the city is run, in the colour of its warning.
CityFact gameRating(const Language& language, double happinessRatio);
std::vector<CityFact> progressFacts(const Language& language, const GameStats& gameStats, const RunState& run,
                                    const GameTables& tables);

/// What the buildings yield and the trades bring in a year, in money.
double yearlyProduct(const City& city, const GameStats& gameStats);
std::vector<FactSection> cityStatistics(const Language& language, const GameStats& gameStats,
                                        const City& city, const GameTables& tables);

/// Some of the maker's games are offered only to recent devices that have not run short of memory.
bool isOffered(const GameListing& game, const engine::DeviceInfo& device, double lowMemoryCount);
const std::string& storeLinkOf(const GameListing& game, const engine::DeviceInfo& device);

} // namespace plotmere
