#include "scene/popups/save_description.hpp"

#include "engine/core/text.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace plotmere {
namespace {

constexpr std::string_view digits = "0123456789";
constexpr std::string_view savedMonths = "Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec";

struct MonthNames {
    std::string_view language;
    std::string_view names;
};

/// The first row serves a language that has none.
constexpr auto monthNames = std::to_array<MonthNames>({
    {"en", "jan feb mar apr may jun jul aug sep oct nov dec"},
    {"de", "Jan Feb Mär Apr Mai Jun Jul Aug Sep Okt Nov Dez"},
    {"es", "ene feb mar abr may jun jul ago sep oct nov dic"},
    {"fr", "janv. févr. mars avr. mai juin juil. août sept. oct. nov. déc."},
    {"id", "Jan Feb Mar Apr Mei Jun Jul Agu Sep Okt Nov Des"},
    {"it", "gen feb mar apr mag giu lug ago set ott nov dic"},
    {"ja", "1月 2月 3月 4月 5月 6月 7月 8月 9月 10月 11月 12月"},
    {"ko", "1월 2월 3월 4월 5월 6월 7월 8월 9월 10월 11월 12월"},
    {"nl", "jan feb mrt apr mei jun jul aug sep okt nov dec"},
    {"pt", "jan fev mar abr mai jun jul ago set out nov dez"},
    {"ru", "янв фев мар апр май июн июл авг сен окт ноя дек"},
});

std::string_view monthName(std::size_t index, std::string_view language) {
    const auto row = std::find_if(monthNames.begin(), monthNames.end(),
                                  [&](const auto& one) { return one.language == language; });
    return engine::split((row == monthNames.end() ? monthNames.front() : *row).names, " ")[index];
}

bool isNumber(std::string_view text) {
    return !text.empty() && text.find_first_not_of(digits) == std::string_view::npos;
}

} // namespace

std::string describeDeviceFamily(std::string_view device) {
    constexpr std::string_view android = "android";
    const std::string text = engine::asciiLower(device);
    const auto has = [&](std::string_view part) { return text.find(part) != std::string::npos; };
    if (has("kf") || has("amazon") || has("fire"))
        return "Amazon Fire";
    if (text.starts_with(android)) {
        const std::string_view rest = engine::trim(std::string_view(text).substr(android.size()));
        if (const std::string_view version = rest.substr(0, rest.find_first_not_of(digits)); !version.empty())
            return fmt::format("Android {}", version);
    }
    return has("ipad") ? "iPad" : has("iphone") ? "iPhone" : "Unknown";
}

std::string formatSaveDate(std::string_view date, std::string_view languageCode) {
    // The weekday, month, day, hours, minutes, seconds and year.
    const auto fields = engine::split(date, " :");
    if (fields.size() != 7 || !std::all_of(fields.begin() + 2, fields.end(), isNumber))
        return std::string(date);
    const auto months = engine::split(savedMonths, " ");
    const auto month = std::find(months.begin(), months.end(), fields[1]);
    if (month == months.end())
        return std::string(date);
    return fmt::format("{} {} {}, {}:{}", fields[2], monthName(month - months.begin(), languageCode),
                       fields[6], fields[3], fields[4]);
}

} // namespace plotmere
