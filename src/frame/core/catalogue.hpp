#pragma once

#include "frame/core/building_spec.hpp"

#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {
class Files;
class Log;
} // namespace engine

namespace plotmere {

class Language;

/// Every building that the game knows. Rows never move, so they may be held by pointer.
class Catalogue {
public:
    Catalogue() = default;
    /// Reads a JSON array of rows. One that breaks a rule is left out, and `refusals` says why.
    explicit Catalogue(std::string_view json);
    /// The shipped catalogue's file, among the resources.
    static constexpr std::string_view fileName = "data/buildings.json";
    /// The shipped catalogue; empty when its file is missing or no list.
    static Catalogue load(const engine::Files& files);

    Catalogue(Catalogue&&) = default;
    Catalogue& operator=(Catalogue&&) = default;

    /// All rows in their authored order.
    std::span<const BuildingSpec> getBuildings() const { return rows; }
    /// Null for an id that the catalogue lacks.
    const BuildingSpec* getBuilding(std::string_view id) const;

    /// Gives every copy of a building the player's own name. An unknown id is ignored.
    void setDisplayName(std::string_view id, std::string displayName);

    /// A line for each row left out: its id and the reason.
    std::span<const std::string> refusals() const { return refused; }

    /// Prints the texture memory of all pictures and the sum of the prices in each currency.
    void printTotals(const engine::Log& log, const Language& language) const;

private:
    std::vector<BuildingSpec> rows;
    /// The keys are the rows' own names.
    std::unordered_map<std::string_view, BuildingSpec*> byName;
    std::vector<std::string> refused;
};

} // namespace plotmere
