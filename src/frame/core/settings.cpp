#include "frame/core/settings.hpp"

#include "engine/core/files.hpp"
#include "engine/core/http.hpp"
#include "engine/core/json.hpp"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <cerrno>
#include <filesystem>
#include <system_error>
#include <variant>

namespace plotmere {
namespace {

enum class Kind {
    text,
    /// An http or https address, or empty.
    webAddress,
    /// A page for the player to read: a web address, or the name of a file among the game's resources, which
    /// is turned into the address of that file. Or empty.
    page,
};

struct TextSetting {
    std::string_view key;
    std::string Settings::*field;
    Kind kind = Kind::text;
};

constexpr auto textSettings = std::to_array<TextSetting>({
    {"dataServerBaseUrl", &Settings::dataServerBaseUrl, Kind::webAddress},
    {"gamesListUrl", &Settings::gamesListUrl, Kind::webAddress},
    {"privacyPolicyUrl", &Settings::privacyPolicyUrl, Kind::page},
    {"supportPageUrl", &Settings::supportPageUrl, Kind::page},
    {"helpPageUrl", &Settings::helpPageUrl, Kind::page},
    {"faqPageUrl", &Settings::faqPageUrl, Kind::page},
    {"changeLogUrl", &Settings::changeLogUrl, Kind::page},
    {"packageId", &Settings::packageId},
    {"appStoreId", &Settings::appStoreId},
    {"savePassPhrase", &Settings::savePassPhrase},
});

/// A value, or what is wrong with it.
using Checked = std::variant<std::string, const char*>;

Checked pageAddress(const std::string& text, const engine::Files& files) {
    if (text.empty() || engine::isWebAddress(text))
        return text;
    // Another scheme, such as file: or mailto:. File addresses are made here, from names among the resources.
    if (text.find(':') < text.find('/'))
        return "must be an http or https address, the name of one of the game's pages, or empty";
    const std::string path = files.path(engine::Folder::resources, text);
    std::error_code error;
    if (path.empty() || !std::filesystem::is_regular_file(path, error))
        return "names no file among the game's resources";
    return engine::fileAddress(std::filesystem::absolute(path, error).lexically_normal().string());
}

Checked checked(const TextSetting& setting, const std::string& text, const engine::Files& files) {
    switch (setting.kind) {
    case Kind::text: return text;
    case Kind::webAddress:
        if (text.empty() || engine::isWebAddress(text))
            return text;
        return "must be an http or https address, or empty";
    case Kind::page: return pageAddress(text, files);
    }
    return text;
}

/// Gives what is wrong with the value, or nothing. The value itself may be secret and is never quoted.
const char* applyOne(Settings& settings, std::string_view key, const nlohmann::json& value,
                     const engine::Files& files) {
    if (key == "developerDeviceIds") {
        if (!value.is_array() ||
            !std::all_of(value.begin(), value.end(), [](auto& id) { return id.is_string(); }))
            return "must be a list of texts";
        value.get_to(settings.developerDeviceIds);
        return nullptr;
    }
    const auto setting = std::find_if(textSettings.begin(), textSettings.end(),
                                      [&](const auto& row) { return row.key == key; });
    if (setting == textSettings.end())
        return "is not a setting";
    if (!value.is_string())
        return "must be a text";
    Checked text = checked(*setting, value.get_ref<const std::string&>(), files);
    if (const char* const* fault = std::get_if<const char*>(&text))
        return *fault;
    settings.*setting->field = std::move(std::get<std::string>(text));
    return nullptr;
}

void applyFile(Settings& settings, const std::string& path, const engine::Files& files) {
    if (path.empty())
        throw std::runtime_error("the name of a settings file is empty");
    const auto text = engine::readFile(path);
    // The reason is that of the call that failed, the opening or a reading.
    if (!text)
        throw std::runtime_error(fmt::format("cannot read the settings file {}: {}", path,
                                             std::generic_category().message(errno)));
    settings.apply(*text, path, files);
}

} // namespace

void Settings::apply(std::string_view json, std::string_view source, const engine::Files& files) {
    const auto object = engine::json::parse(json);
    if (!object.is_object())
        throw std::runtime_error(fmt::format("{}: the settings must be one JSON object", source));
    for (const auto& [key, value] : object.items())
        if (const char* fault = applyOne(*this, key, value, files))
            throw std::runtime_error(fmt::format("{}: \"{}\" {}", source, key, fault));
}

Settings loadSettings(const engine::Files& files, const std::vector<std::string>& overrideFiles) {
    Settings settings;
    applyFile(settings, files.path(engine::Folder::resources, "data/settings.json"), files);
    for (const std::string& file : overrideFiles)
        applyFile(settings, file, files);
    return settings;
}

} // namespace plotmere
