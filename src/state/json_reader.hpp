#pragma once

#include "engine/core/json.hpp"

namespace plotmere {

/// The fields of an object from a save or a reply. A value of the wrong type counts as missing, as do all
/// fields of something that is no object.
class JsonReader {
public:
    explicit JsonReader(const nlohmann::json& object) : object(object) {}
    explicit JsonReader(nlohmann::json&&) = delete;

    /// Null when missing.
    const nlohmann::json& operator[](std::string_view key) const { return engine::json::member(object, key); }
    /// Empty when missing.
    const nlohmann::json& list(std::string_view key) const;

    std::optional<double> number(std::string_view key) const { return engine::json::number(object, key); }
    /// The number brought into the range; one beyond what a double holds gives the end of the range on its
    /// side.
    std::optional<double> within(std::string_view key, double min, double max) const;
    /// The same, floored.
    std::optional<int> integer(std::string_view key, int min, int max) const;
    std::optional<std::string> text(std::string_view key) const { return engine::json::text(object, key); }
    /// For values that are only ever shown or passed on, and that some writers give as numbers.
    std::optional<std::string> textOrNumber(std::string_view key) const;
    std::optional<std::string> id(std::string_view key) const;
    bool isTrue(std::string_view key) const { return engine::json::flag(object, key).value_or(false); }

private:
    const nlohmann::json& object;
};

} // namespace plotmere
