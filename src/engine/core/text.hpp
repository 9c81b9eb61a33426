#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Change only the letters A to Z.
std::string asciiLower(std::string_view text);
std::string asciiUpper(std::string_view text);

std::string_view trim(std::string_view text);
/// The first `count` bytes.
std::string_view left(std::string_view text, std::size_t count);
/// Cuts at each of the separator characters and keeps empty fields.
std::vector<std::string_view> split(std::string_view text, std::string_view separators);
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

/// Writes every byte but ASCII letters, digits and those in `kept` as "%" and two capital hex digits.
std::string percentEncode(std::string_view text, std::string_view kept = "-._~");
/// Form encoding: line feeds become CR LF, blanks "+", and all but letters and digits is percent-encoded.
std::string urlEncode(std::string_view text);

/// A finite decimal number, with blanks allowed around it.
std::optional<double> parseNumber(std::string_view text);
/// Up to 14 significant digits; whole numbers have no ".0".
std::string numberText(double value);

namespace utf8 {

/// Bytes that are not UTF-8 become U+FFFD. Reads no further than the first `most` characters.
std::u32string decode(std::string_view text, std::size_t most = std::u32string::npos);
std::string encode(std::u32string_view codePoints);

std::size_t length(std::string_view text);
/// Positions count characters from 0. Reads the text only as far as the end of the part taken.
std::string substring(std::string_view text, std::size_t first, std::size_t count = std::string::npos);
std::string lower(std::string_view text);
std::string upper(std::string_view text);

} // namespace utf8

} // namespace engine
