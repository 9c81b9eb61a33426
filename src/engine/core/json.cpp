#include "engine/core/json.hpp"

#include "engine/core/text.hpp"

#include <nlohmann/json.hpp>

namespace engine::json {
namespace {

/// Copying and writing a value recurse, so its depth must be bounded.
bool isTooDeep(std::string_view text) {
    constexpr int maxDepth = 64;
    int depth = 0;
    bool inText = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char byte = text[i];
        if (byte == '"')
            inText = !inText;
        else if (inText)
            i += byte == '\\';
        else if (byte == ']' || byte == '}')
            --depth;
        else if ((byte == '[' || byte == '{') && ++depth > maxDepth)
            return true;
    }
    return false;
}

} // namespace

Value parse(std::string_view text) {
    return isTooDeep(text) ? Value(Value::value_t::discarded) : Value::parse(text, nullptr, false);
}

std::string write(const Value& value) {
    return value.dump(-1, ' ', false, Value::error_handler_t::replace);
}

const Value& member(const Value& object, std::string_view key) {
    static const Value null;
    const auto found = object.find(key);
    return found == object.end() ? null : *found;
}

std::optional<double> number(const Value& value) {
    if (value.is_string())
        return parseNumber(value.get_ref<const std::string&>());
    if (value.is_number() && std::isfinite(value.get<double>()))
        return value.get<double>();
    return std::nullopt;
}

std::optional<double> number(const Value& object, std::string_view key) {
    return number(member(object, key));
}

std::optional<std::string> text(const Value& object, std::string_view key) {
    const Value& value = member(object, key);
    return value.is_string() ? std::optional(value.get<std::string>()) : std::nullopt;
}

std::optional<bool> flag(const Value& object, std::string_view key) {
    const Value& value = member(object, key);
    return value.is_boolean() ? std::optional(value.get<bool>()) : std::nullopt;
}

} // namespace engine::json
