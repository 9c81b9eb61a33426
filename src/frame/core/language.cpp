/*
 * Picks the game's language, loads its PO file and produces the texts shown to the player.
 * `setLanguage` replaces `texts`, and `lookUp` searches them, falling back to the key, which is
 * the English text. `translateWith` then fills in the values and fixes the case last, so the case
 * of the translation or of a value does not survive.
 */
#include "frame/core/language.hpp"

#include "engine/core/device.hpp"
#include "engine/core/files.hpp"
#include "engine/core/log.hpp"
#include "frame/core/build.hpp"
#include "frame/core/theme.hpp"

#include <algorithm>
#include <gettext-po.h>

namespace plotmere {
namespace {

/// The finished entries of a PO file; none when there is no such file. The build has checked its syntax.
std::map<std::string, std::string, std::less<>> readTranslations(const std::string& path) {
    static constexpr po_xerror_handler ignoreErrors = {[](auto...) {}, [](auto...) {}};
    std::map<std::string, std::string, std::less<>> texts;
    const po_file_t file = po_file_read(path.c_str(), &ignoreErrors);
    if (!file)
        return texts;
    const po_message_iterator_t messages = po_message_iterator(file, nullptr);
    // Leaves out the header, whose id is empty, and entries that are untranslated, obsolete or
    // fuzzy, so those keys fall back to English. The map copies both strings, as the originals
    // belong to `file`, which is freed below.
    while (const po_message_t message = po_next_message(messages))
        if (*po_message_msgid(message) && *po_message_msgstr(message) && !po_message_is_obsolete(message) &&
            !po_message_is_fuzzy(message))
            texts.emplace(po_message_msgid(message), po_message_msgstr(message));
    po_message_iterator_free(messages);
    po_file_free(file);
    return texts;
}

// The key alone decides the case. Lowering the text would also lower the game's name, so its
// proper spelling is put back afterwards.
std::string inCaseOf(std::string_view key, std::string_view text) {
    if (key == engine::asciiUpper(key))
        return engine::asciiUpper(text);
    return engine::replaceAll(engine::asciiLower(text), engine::asciiLower(build::gameName), build::gameName);
}

} // namespace

const std::string& Language::setLanguage(const engine::DeviceInfo& device) {
    log.print("ui language {}", device.uiLanguage);
    log.print("locale language {}", device.localeLanguage);
    const bool isAndroid = device.platform == engine::Platform::android;
    // Two letters are enough to find a language: "de-AT" becomes "de".
    std::string preferred =
        engine::asciiLower(engine::left(isAndroid ? device.localeLanguage : device.uiLanguage, 2));
    // The old code for Indonesian, which some devices still report.
    if (preferred == "in")
        preferred = "id";
    return setLanguage(findSpoken(preferred) ? preferred : "en");
}

const std::string& Language::setLanguage(std::string_view newCode) {
    // Asking for the current language again, in whatever case, does not read the file a second
    // time.
    if (std::string lowered = engine::asciiLower(newCode); lowered != code) {
        code = std::move(lowered);
        // Cleared even if nothing is loaded after it, so English or an unknown code never shows
        // texts of the previous language.
        texts.clear();
        if (findSpoken(code) && !isEnglish())
            texts = readTranslations(files.path(engine::Folder::resources, "translations/" + code + ".po"));
    }
    log.print("language set to {}", code);
    return code;
}

std::string_view Language::textFont() const {
    return script() == Script::latin ? theme::latinTextFont : theme::systemBoldFont;
}

std::string Language::translateWith(std::string_view key, std::initializer_list<std::string> values) const {
    std::string text(lookUp(key));
    // Values go in by position, and one for which no "<>" is left is dropped.
    for (const std::string& value : values)
        if (const std::size_t at = text.find("<>"); at != std::string::npos)
            text.replace(at, 2, value);

    return inCaseOf(key, text);
}

std::string Language::translateIfKnown(std::string_view text) const {
    // Checks `texts` directly, because going through `lookUp` would record the text as missing.
    return texts.contains(text) ? translate(text) : inCaseOf(text, text);
}

// The view points into `texts` or at the caller's key, so it must be used before the language
// changes or the key goes away; `translateWith` copies it at once.
std::string_view Language::lookUp(std::string_view key) const {
    if (isEnglish() || key.empty())
        return key;
    if (const auto found = texts.find(key); found != texts.end())
        return found->second;
    // The insertion succeeds only once for a key, which keeps a text drawn repeatedly from
    // flooding the log.
    if (missing.emplace(key).second)
        log.print("missing {}", key);
    return key;
}

} // namespace plotmere
