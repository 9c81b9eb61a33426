#include "state/saved_map.hpp"

#include "engine/core/json.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace plotmere {
namespace {

// No map is smaller than the start city. A stray little array must not pass for one and replace a city.
constexpr std::size_t minEdge = 20;
constexpr std::size_t maxEdge = 1000;

void appendText(std::string& out, const std::string& record) {
    const auto needsNoEscape = [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; };
    if (std::ranges::all_of(record, needsNoEscape))
        out.append(1, '"').append(record).append(1, '"');
    else
        out += engine::json::write(record);
}

template <typename List, typename AppendElement>
void appendList(std::string& out, const List& list, AppendElement appendElement) {
    out += '[';
    for (const auto& element : list) {
        if (&element != &list.front())
            out += ',';
        appendElement(out, element);
    }
    out += ']';
}

} // namespace

// Written directly: building a JSON value of 40,000 texts first would take longer than a frame.
std::string encodeMap(const SavedMap& map) {
    std::string text;
    appendList(text, map, [](std::string& out, const auto& column) { appendList(out, column, appendText); });
    return text;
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
