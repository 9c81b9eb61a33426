/*
 * Reads the catalogue's JSON into rows and finds a row by its id.
 */
#include "art/pipeline/catalogue.hpp"

#include <nlohmann/json.hpp>

namespace art {

Catalogue parseCatalogue(const std::string& text) {
    Catalogue rows;
    // The values fill `Row` by position, so they must keep the order of its members. `at` throws
    // for a missing field; the last four have defaults.
    for (const nlohmann::json& row : nlohmann::json::parse(text))
        rows.push_back({row.at("name"), row.at("displayName"), row.at("type"), row.at("width"),
                        row.at("height"), row.value("emitterX", 0.0), row.value("emitterY", 0.0),
                        row.value("isCountryFlag", false), row.value("isStaticPlane", false)});
    return rows;
}

const Row& rowOf(const Catalogue& catalogue, std::string_view id) {
    // The first match wins, and the reference lasts only as long as the catalogue is unchanged.
    const auto row = std::ranges::find(catalogue, id, &Row::id);
    if (row == catalogue.end())
        throw std::runtime_error("the catalogue has no row " + std::string(id));
    return *row;
}

} // namespace art
