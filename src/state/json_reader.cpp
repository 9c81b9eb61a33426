#include "state/json_reader.hpp"

#include "state/wire_text.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace plotmere {

using nlohmann::json;

const json& JsonReader::list(std::string_view key) const {
    static const json empty = json::array();
    const json& value = (*this)[key];
    return value.is_array() ? value : empty;
}

std::optional<int> JsonReader::integer(std::string_view key, int min, int max) const {
    const std::optional<double> value = number(key);
    if (!value)
        return {};
    return static_cast<int>(std::floor(std::clamp<double>(*value, min, max)));
}

std::optional<std::string> JsonReader::textOrNumber(std::string_view key) const {
    const json& value = (*this)[key];
    if (value.is_number_integer())
        return value.dump(); // Account ids have more digits than a double holds.
    return value.is_number() ? wireNumber(value.get<double>()) : text(key);
}

std::optional<std::string> JsonReader::id(std::string_view key) const {
    std::optional<std::string> value = textOrNumber(key);
    return value && isValidId(*value) ? value : std::nullopt;
}

} // namespace plotmere
