#include "engine/core/json.hpp"

#include "engine/core/text.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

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

bool isDigit(char byte) {
    return byte >= '0' && byte <= '9';
}

/// What may follow the first byte of a number.
bool isInNumber(char byte) {
    return isDigit(byte) || byte == '.' || byte == 'e' || byte == 'E' || byte == '+' || byte == '-';
}

/// The infinity of the number's sign when it lies beyond what a double holds, else 0. One too close to zero
/// for a double reads as nearly 0, and stands.
double overflow(std::string_view number) {
    double value = 0;
    if (std::from_chars(number.data(), number.data() + number.size(), value).ec !=
        std::errc::result_out_of_range)
        return 0;
    const bool isNegative = number.starts_with('-');
    number.remove_prefix(isNegative ? 1 : 0);
    const std::size_t exponentAt = std::min(number.find_first_of("eE"), number.size());
    long long exponent = 0;
    if (exponentAt < number.size()) {
        std::string_view written = number.substr(exponentAt + 1);
        written.remove_prefix(written.starts_with('+') ? 1 : 0);
        // Past this, the digits before it cannot bring the number back into range.
        constexpr long long farOut = 1'000'000'000;
        if (std::from_chars(written.data(), written.data() + written.size(), exponent).ec != std::errc{})
            exponent = written.starts_with('-') ? -farOut : farOut;
        exponent = std::clamp(exponent, -farOut, farOut);
    }
    // The power of ten of the first digit that is not 0.
    const std::string_view digits = number.substr(0, exponentAt);
    const std::size_t point = std::min(digits.find('.'), digits.size());
    const std::size_t first = digits.find_first_not_of("0.");
    if (first == std::string_view::npos)
        return 0;
    const long long power =
        first < point ? static_cast<long long>(point - first) - 1 : -static_cast<long long>(first - point);
    if (power + exponent < 0)
        return 0;
    return isNegative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
}

/// A text whose numbers beyond a double's range are written 0, and the infinity that each stands for, by
/// its place among the numbers of the text.
struct Overflows {
    std::string text;
    std::vector<std::pair<std::size_t, double>> infinities;
};

Overflows findOverflows(std::string_view text) {
    Overflows found;
    std::size_t copied = 0;
    std::size_t numbers = 0;
    bool inText = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char byte = text[i];
        if (inText) {
            if (byte == '\\')
                ++i;
            else if (byte == '"')
                inText = false;
            continue;
        }
        inText = byte == '"';
        if (byte != '-' && !isDigit(byte))
            continue;
        std::size_t end = i + 1;
        while (end < text.size() && isInNumber(text[end]))
            ++end;
        if (const double infinity = overflow(text.substr(i, end - i)); infinity != 0) {
            found.text.append(text.substr(copied, i - copied)).push_back('0');
            copied = end;
            found.infinities.emplace_back(numbers, infinity);
        }
        ++numbers;
        i = end - 1;
    }
    if (!found.infinities.empty())
        found.text.append(text.substr(copied));
    return found;
}

/// The parse refuses a number beyond what a double holds, and with it the whole text, so that one number
/// out of range would lose all that a file holds. Such numbers are read as infinities instead.
Value parseWithOverflows(std::string_view text) {
    const Overflows found = findOverflows(text);
    if (found.infinities.empty())
        return Value(Value::value_t::discarded);
    std::size_t numbers = 0;
    auto next = found.infinities.begin();
    const auto restore = [&](int /*depth*/, Value::parse_event_t event, Value& parsed) {
        if (event != Value::parse_event_t::value || !parsed.is_number())
            return true;
        if (next != found.infinities.end() && next->first == numbers) {
            parsed = next->second;
            ++next;
        }
        ++numbers;
        return true;
    };
    return Value::parse(found.text, restore, false);
}

bool isInfinite(const Value& value) {
    return value.is_number_float() && std::isinf(value.get<double>());
}

} // namespace

Value parse(std::string_view text) {
    if (isTooDeep(text))
        return Value(Value::value_t::discarded);
    Value value = Value::parse(text, nullptr, false);
    return value.is_discarded() ? parseWithOverflows(text) : value;
}

bool hasNumbersOutOfRange(const Value& value) {
    return isInfinite(value) ||
           (value.is_structured() && std::any_of(value.begin(), value.end(), [](const Value& inner) {
                return hasNumbersOutOfRange(inner);
            }));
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
