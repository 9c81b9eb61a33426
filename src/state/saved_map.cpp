#include "state/saved_map.hpp"

#include "engine/core/json.hpp"

#include <nlohmann/json.hpp>

namespace plotmere {
namespace {

// No map is smaller than the start city. A stray little array must not pass for one and replace a city.
constexpr std::size_t minEdge = 20;
constexpr std::size_t maxEdge = 1000;

} // namespace

std::string encodeMap(const SavedMap& map) {
    return engine::json::write(map);
}

std::optional<SavedMap> decodeMap(std::string_view jsonText) {
    nlohmann::json columns = engine::json::parse(jsonText);
    const std::size_t edge = columns.size();
    if (!columns.is_array() || edge < minEdge || edge > maxEdge)
        return {};

    SavedMap map;
    for (nlohmann::json& column : columns) {
        if (!column.is_array() || column.size() != edge)
            return {};
        std::vector<std::string>& records = map.emplace_back();
        records.reserve(edge);
        for (nlohmann::json& cell : column)
            records.push_back(cell.is_string() ? std::move(cell.get_ref<std::string&>()) : std::string());
    }
    return map;
}

} // namespace plotmere
