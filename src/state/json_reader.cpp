/*
 * Reads typed fields out of a JSON object and gives an empty result, not an error, where a field
 * doesn't fit. The checks build on each other: integer() takes its range from within(), and id()
 * its type handling from textOrNumber().
 */
#include "state/json_reader.hpp"

#include "state/wire_text.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace plotmere {

using nlohmann::json;

const json& JsonReader::list(std::string_view key) const {
    // Static, so the returned reference stays valid after the call.
    static const json empty = json::array();
    const json& value = (*this)[key];
    return value.is_array() ? value : empty;
}

std::optional<double> JsonReader::within(std::string_view key, double min, double max) const {
    // With a range of 0 to 100, minus infinity gives 0 here, before number() is asked.
    if (const json& value = (*this)[key]; value.is_number_float() && std::isinf(value.get<double>()))
        return value.get<double>() > 0 ? max : min;
    const std::optional<double> value = number(key);
    return value ? std::optional(std::clamp(*value, min, max)) : std::nullopt;
}

std::optional<int> JsonReader::integer(std::string_view key, int min, int max) const {
    const std::optional<double> value = within(key, min, max);
    // Floored before the cast, so -2.5 gives -3; the cast alone would give -2.
    return value ? std::optional(static_cast<int>(std::floor(*value))) : std::nullopt;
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
