#pragma once

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <string_view>

// Forgiving readers for JSON from files and the wire: a value of the wrong type counts as missing.
namespace engine::json {

using Value = nlohmann::json;

/// A value that `is_discarded()` when the text is not JSON, or is nested absurdly deep. A number beyond
/// what a double holds is read as the infinity of its sign, which the readers below take for no number.
Value parse(std::string_view text);
/// Whether the value holds such a number, at any depth.
bool hasNumbersOutOfRange(const Value& value);
/// Never fails: bytes that are not UTF-8 are replaced.
std::string write(const Value& value);

/// The member of an object; null when there is none, or `object` is no object.
const Value& member(const Value& object, std::string_view key);

/// A finite number, which may be written as a text.
std::optional<double> number(const Value& value);
std::optional<double> number(const Value& object, std::string_view key);
std::optional<std::string> text(const Value& object, std::string_view key);
std::optional<bool> flag(const Value& object, std::string_view key);

} // namespace engine::json
