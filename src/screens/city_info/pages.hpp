#pragma once

#include "frame/ui/kit.hpp"
#include "screens/city_info/city_facts.hpp"

namespace engine {
class Files;
class HttpClient;
} // namespace engine

// The pages of the city information screen. Each fills a group whose origin is the screen's top left.
namespace plotmere {

class Overlays;

void drawProgress(const ui::Kit& kit, const Group& page, const std::vector<CityFact>& facts,
                  Overlays& overlays);
void drawStatistics(const ui::Kit& kit, const Group& page, const std::vector<FactSection>& sections);
void drawRatings(const ui::Kit& kit, const Group& page, const Ratings& ratings, const GameStats& gameStats);

/// The maker's site, from which the pictures of its games come.
struct GamesSite {
    engine::HttpClient& http;
    const engine::Files& files;
    engine::Device& device;
    /// The pictures lie beside the list.
    std::string_view gamesListUrl;
};

/// The pictures' downloads end with `scope`.
void drawGames(const ui::Kit& kit, const Group& page, const std::vector<GameListing>& games,
               const GamesSite& site, Scope& scope);

} // namespace plotmere
