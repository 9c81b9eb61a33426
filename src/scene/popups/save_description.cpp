/*
 * Turns the device text and the date of a save into words for a notice, by looking for known parts
 * of the one and splitting the other.
 */
#include "scene/popups/save_description.hpp"

#include "engine/core/text.hpp"
#include "frame/core/languages.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace plotmere {
namespace {

constexpr std::string_view digits = "0123456789";
constexpr std::string_view savedMonths = "Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec";

// The test for empty text is needed, since a search in it finds no wrong character either.
bool isNumber(std::string_view text) {
    return !text.empty() && text.find_first_not_of(digits) == std::string_view::npos;
}

} // namespace

std::string describeDeviceFamily(std::string_view device) {
    constexpr std::string_view android = "android";
    const std::string text = engine::asciiLower(device);
    const auto has = [&](std::string_view part) { return text.find(part) != std::string::npos; };
    // Comes first, so that a Fire tablet whose text also starts with "android" is not named by its
    // Android version.
    if (has("kf") || has("amazon") || has("fire"))
        return "Amazon Fire";
    if (text.starts_with(android)) {
        const std::string_view rest = engine::trim(std::string_view(text).substr(android.size()));
        // "Android 12.1" gives "12"; without digits after the name, the last line decides.
        if (const std::string_view version = rest.substr(0, rest.find_first_not_of(digits)); !version.empty())
            return fmt::format("Android {}", version);
    }
    return has("ipad") ? "iPad" : has("iphone") ? "iPhone" : "Unknown";
}

std::string formatSaveDate(std::string_view date, std::string_view languageCode) {
    // The weekday, month, day, hours, minutes, seconds and year.
    const auto fields = engine::split(date, " :");
    // The weekday is not checked, and the month only below, by name.
    if (fields.size() != 7 || !std::all_of(fields.begin() + 2, fields.end(), isNumber))
        return std::string(date);
    const auto months = engine::split(savedMonths, " ");
    const auto month = std::find(months.begin(), months.end(), fields[1]);
    if (month == months.end())
        return std::string(date);
    // "Mar" has index 2 and so picks the language's third month; the numbers are copied as text,
    // leading zeros included.
    return fmt::format("{} {} {}, {}:{}", fields[2],
                       engine::split(spokenOrEnglish(languageCode).months, " ")[month - months.begin()],
                       fields[6], fields[3], fields[4]);
}

} // namespace plotmere
