#pragma once

#include "engine/core/text.hpp"
#include "frame/core/languages.hpp"

#include <concepts>
#include <map>
#include <set>

namespace engine {
class Files;
class Log;
struct DeviceInfo;
} // namespace engine

namespace plotmere {

/// The language of the game and the texts in it. The English text is its own key.
class Language {
public:
    Language(const engine::Files& files, const engine::Log& log) : files(files), log(log) {}

    /// Takes the device's language, or English when the game does not speak it.
    const std::string& setLanguage(const engine::DeviceInfo& device);
    /// Takes any code; one without translations shows every text in English.
    const std::string& setLanguage(std::string_view newCode);
    const std::string& getLanguage() const { return code; }

    bool isEnglish() const { return code == "en"; }
    /// Latin for a language that the game does not speak.
    Script script() const { return spokenOrEnglish(code).script; }
    /// The body font of the current language.
    std::string_view textFont() const;

    /// The text of `key`, each value (a text or a number) filling the first "<>" left. A key in capitals
    /// gives a text in capitals, any other key a text in lower case; only A to Z change case.
    template <class... Values>
    std::string translate(std::string_view key, const Values&... values) const {
        static_assert(sizeof...(values) <= 3);
        return translateWith(key, {valueText(values)...});
    }

    /// As `translate`, for a text that may be a key or may have been translated already: one without an
    /// entry is not reported as missing.
    std::string translateIfKnown(std::string_view text) const;

    /// The keys asked for that the language had no text for.
    const std::set<std::string, std::less<>>& missingTranslations() const { return missing; }

private:
    static std::string valueText(std::string_view text) { return std::string(text); }
    static std::string valueText(double number) { return engine::numberText(number); }

    std::string translateWith(std::string_view key, std::initializer_list<std::string> values) const;
    std::string_view lookUp(std::string_view key) const;

    const engine::Files& files;
    const engine::Log& log;
    std::string code = "en";
    std::map<std::string, std::string, std::less<>> texts;
    mutable std::set<std::string, std::less<>> missing;
};

} // namespace plotmere
