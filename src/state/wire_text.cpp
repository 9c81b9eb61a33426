/*
 * Converts ids, numbers and form fields to and from the text used in requests and saved records.
 * `Form` gathers encoded fields into one string, with numbers passing through `wireNumber` first.
 */
#include "state/wire_text.hpp"

#include "engine/core/text.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace plotmere {
namespace {

constexpr std::size_t maxIdLength = 128;

bool isIdCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || c == '.';
}

} // namespace

bool isValidId(std::string_view id) {
    return !id.empty() && id.size() <= maxIdLength && std::ranges::all_of(id, isIdCharacter);
}

std::vector<std::string> parseQuotedIds(std::string_view list) {
    std::vector<std::string> ids;
    for (const std::string_view entry : engine::split(list, ",")) {
        // The size test comes first: a lone quote is both front and back, and `size() - 2` would
        // wrap around.
        if (entry.size() < 2 || entry.front() != '\'' || entry.back() != '\'')
            continue;
        // `'a',b,''` yields only `a`: `b` has no quotes and the last id is empty.
        if (const std::string_view id = entry.substr(1, entry.size() - 2); isValidId(id))
            ids.emplace_back(id);
    }
    return ids;
}

std::string joinQuotedIds(const std::vector<std::string>& ids) {
    return ids.empty() ? "" : fmt::format("'{}'", fmt::join(ids, "','"));
}

std::string wireNumber(double value) {
    // Negative zero equals 0 and so is not written as "-0"; NaN and infinity become "0" as well.
    if (value == 0 || !std::isfinite(value))
        return "0";
    return value == std::floor(value) ? fmt::format("{:.0f}", value) : engine::numberText(value);
}

Form& Form::add(std::string_view name, std::string_view value) {
    return addEncoded(name, engine::percentEncode(value));
}

// Neither name nor value is encoded here, so a value must arrive encoded already.
Form& Form::addEncoded(std::string_view name, std::string_view value) {
    if (!encoded.empty())
        encoded += '&';
    encoded.append(name).append("=").append(value);
    return *this;
}

} // namespace plotmere
