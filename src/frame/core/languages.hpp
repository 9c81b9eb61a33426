#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

namespace plotmere {

/// The letters of a language, as far as they change how its texts are set.
enum class Script : std::uint8_t {
    latin,
    /// The Latin text font has none of its letters, so the system font sets it.
    cyrillic,
    /// As cyrillic, and each sign fills a square, so headings and labels are set smaller.
    cjk,
};

/// What the game knows of a language that it speaks, besides its texts.
struct SpokenLanguage {
    /// Two letters, as a device reports it and as the record saves it.
    std::string_view code;
    /// In itself, and so never translated.
    std::string_view ownName;
    /// The country whose flag stands for it on the language page.
    std::string_view flag;
    char thousandsSeparator;
    Script script;
    /// Its captions leave room in buttons and tabs for a larger size.
    bool hasRoomyCaptions;
    /// Short, January first, separated by spaces.
    std::string_view months;
};

/// In the order of the language page. English comes first and stands in for a language that the game does not
/// speak; scripts/translations keeps a PO file for each of the others.
constexpr auto spokenLanguages = std::to_array<SpokenLanguage>({
    {"en", "english", "gb", ',', Script::latin, true, "jan feb mar apr may jun jul aug sep oct nov dec"},
    {"de", "deutsch", "de", '.', Script::latin, false, "Jan Feb Mär Apr Mai Jun Jul Aug Sep Okt Nov Dez"},
    {"es", "español", "es", '.', Script::latin, false, "ene feb mar abr may jun jul ago sep oct nov dic"},
    {"fr", "français", "fr", ' ', Script::latin, false,
     "janv. févr. mars avr. mai juin juil. août sept. oct. nov. déc."},
    {"it", "italiano", "it", '.', Script::latin, false, "gen feb mar apr mag giu lug ago set ott nov dic"},
    {"id", "indonesia", "id", '.', Script::latin, false, "Jan Feb Mar Apr Mei Jun Jul Agu Sep Okt Nov Des"},
    {"ja", "日本語", "jp", ',', Script::cjk, false, "1月 2月 3月 4月 5月 6月 7月 8月 9月 10月 11月 12月"},
    {"ko", "한국어", "kr", ',', Script::cjk, true, "1월 2월 3월 4월 5월 6월 7월 8월 9월 10월 11월 12월"},
    {"nl", "nederlands", "nl", '.', Script::latin, false, "jan feb mrt apr mei jun jul aug sep okt nov dec"},
    {"pt", "português", "pt", '.', Script::latin, false, "jan fev mar abr mai jun jul ago set out nov dez"},
    {"ru", "русский", "ru", ' ', Script::cyrillic, false, "янв фев мар апр май июн июл авг сен окт ноя дек"},
});
static_assert(std::ranges::all_of(spokenLanguages,
                                  [](const SpokenLanguage& row) {
                                      return std::ranges::count(row.months, ' ') == 11;
                                  }),
              "the saved dates name a month by its place among twelve");

/// None for a language that the game does not speak.
constexpr const SpokenLanguage* findSpoken(std::string_view code) {
    const auto found = std::ranges::find(spokenLanguages, code, &SpokenLanguage::code);
    return found == spokenLanguages.end() ? nullptr : &*found;
}

constexpr const SpokenLanguage& spokenOrEnglish(std::string_view code) {
    const SpokenLanguage* found = findSpoken(code);
    return found ? *found : spokenLanguages.front();
}

} // namespace plotmere
