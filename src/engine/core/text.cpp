/*
 * Cuts, replaces, encodes and converts text held as bytes of UTF-8. The functions outside `utf8`
 * go byte by byte and know only ASCII letters and blanks; those inside decode to code points, work
 * on these and encode them again. `trim`, `left` and `split` return views into the caller's text,
 * which must outlive them, while the others build new strings.
 */
#include "engine/core/text.hpp"

#include <fmt/core.h>
#include <utf8proc.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace engine {
namespace {

std::string shiftLetters(std::string_view text, char fromA, char toA) {
    std::string result(text);
    for (char& letter : result)
        if (letter >= fromA && letter < fromA + 26)
            letter = static_cast<char>(letter - fromA + toA);
    return result;
}

bool isAsciiAlphanumeric(char byte) {
    return (byte >= '0' && byte <= '9') || (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z');
}

} // namespace

std::string asciiLower(std::string_view text) {
    return shiftLetters(text, 'A', 'a');
}

std::string asciiUpper(std::string_view text) {
    return shiftLetters(text, 'a', 'A');
}

std::string_view trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// Counts bytes, so the cut may fall inside a character; a shorter text comes back whole.
std::string_view left(std::string_view text, std::size_t count) {
    return text.substr(0, count);
}

// Each byte of `separators` parts the text by itself, and empty fields are kept: "a,,b" at ","
// gives "a", "" and "b", and an empty text gives one empty field.
std::vector<std::string_view> split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> fields;
    for (std::size_t end; (end = text.find_first_of(separators)) != std::string_view::npos;) {
        fields.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    fields.push_back(text);
    return fields;
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    for (std::size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

// A whole map goes through here for every upload, so the result is measured first and then filled in place.
std::string percentEncode(std::string_view text, std::string_view kept) {
    constexpr std::string_view hexDigits = "0123456789ABCDEF";
    std::array<bool, 256> isKept{};
    for (int byte = 0; byte < 256; ++byte)
        isKept[byte] = isAsciiAlphanumeric(static_cast<char>(byte));
    // The index is unsigned because `char` may be signed, and a byte above 127 would then point
    // before the table.
    for (const char byte : kept)
        isKept[static_cast<unsigned char>(byte)] = true;

    // With nothing extra kept, "a b" needs 1 + 3 + 1 = 5 bytes for "a%20b". This count and the
    // loop that writes must use the same table, or the writing would leave the string.
    std::size_t size = 0;
    for (const char byte : text)
        size += isKept[static_cast<unsigned char>(byte)] ? 1 : 3;
    std::string result(size, '\0');
    char* out = result.data();
    for (const char byte : text) {
        const auto value = static_cast<unsigned char>(byte);
        if (isKept[value]) {
            *out++ = byte;
        } else {
            *out++ = '%';
            *out++ = hexDigits[value >> 4];
            *out++ = hexDigits[value & 15];
        }
    }
    return result;
}

std::string urlEncode(std::string_view text) {
    // Spaces pass through the encoder and turn into "+" only afterwards. A "+" in the text is
    // "%2B" by then, so the two stay apart: "a b+c" gives "a+b%2Bc".
    return replaceAll(percentEncode(replaceAll(text, "\n", "\r\n"), " "), " ", "+");
}

std::optional<double> parseNumber(std::string_view text) {
    text = trim(text);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole trimmed text, so "12px" and an empty text give nothing. The
    // parser also reads "inf" and "nan", which the last test turns away.
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::string numberText(double value) {
    // Negative zero equals 0 and so loses its sign. Fourteen digits hide the rounding of binary
    // fractions: 0.1 + 0.2 gives "0.3".
    return value == 0 ? "0" : fmt::format("{:.14g}", value);
}

namespace utf8 {

std::u32string decode(std::string_view text, std::size_t most) {
    std::u32string codePoints;
    while (!text.empty() && codePoints.size() < most) {
        utf8proc_int32_t codePoint = 0;
        const auto size = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                                           static_cast<utf8proc_ssize_t>(text.size()), &codePoint);
        // A byte that starts no valid sequence becomes one replacement character and is skipped
        // alone, so the loop moves on whatever the input.
        codePoints += size > 0 ? static_cast<char32_t>(codePoint) : U'\uFFFD';
        text.remove_prefix(size > 0 ? static_cast<std::size_t>(size) : 1);
    }
    return codePoints;
}

std::string encode(std::u32string_view codePoints) {
    std::string text;
    for (const char32_t codePoint : codePoints) {
        utf8proc_uint8_t bytes[4];
        text.append(bytes, bytes + utf8proc_encode_char(static_cast<utf8proc_int32_t>(codePoint), bytes));
    }
    return text;
}

std::size_t length(std::string_view text) {
    return decode(text).size();
}

std::string substring(std::string_view text, std::size_t first, std::size_t count) {
    // `first + count` would wrap round when `count` is the largest value, so the end is capped.
    const std::size_t end = count > std::string::npos - first ? std::string::npos : first + count;
    // Decoding stops at the end of the piece, so only the front is left to drop: `first` 2 and
    // `count` 3 decode five code points and drop two. A `first` beyond the text gives an empty
    // string.
    const std::u32string codePoints = decode(text, end);
    return encode(std::u32string_view(codePoints).substr(std::min(first, codePoints.size())));
}

std::string lower(std::string_view text) {
    std::u32string codePoints = decode(text);
    // One code point is exchanged for one, so the number of code points stays the same.
    for (char32_t& codePoint : codePoints)
        codePoint = static_cast<char32_t>(utf8proc_tolower(static_cast<utf8proc_int32_t>(codePoint)));
    return encode(codePoints);
}

std::string upper(std::string_view text) {
    // The capital of "ß" is two letters.
    std::u32string codePoints = decode(replaceAll(text, "ß", "ss"));
    for (char32_t& codePoint : codePoints)
        codePoint = static_cast<char32_t>(utf8proc_toupper(static_cast<utf8proc_int32_t>(codePoint)));
    return encode(codePoints);
}

} // namespace utf8

} // namespace engine
