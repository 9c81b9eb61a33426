#include "frame/core/settings.hpp"

#include "engine/core/files.hpp"
#include "engine/core/http.hpp"
#include "engine/core/json.hpp"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace plotmere {
namespace {

struct TextSetting {
    std::string_view key;
    std::string Settings::*field;

    bool isAddress() const { return key.ends_with("Url"); }
};

constexpr auto textSettings = std::to_array<TextSetting>({
    {"dataServerBaseUrl", &Settings::dataServerBaseUrl},
    {"gamesListUrl", &Settings::gamesListUrl},
    {"privacyPolicyUrl", &Settings::privacyPolicyUrl},
    {"supportPageUrl", &Settings::supportPageUrl},
    {"helpPageUrl", &Settings::helpPageUrl},
    {"faqPageUrl", &Settings::faqPageUrl},
    {"changeLogUrl", &Settings::changeLogUrl},
    {"packageId", &Settings::packageId},
    {"appStoreId", &Settings::appStoreId},
    {"savePassPhrase", &Settings::savePassPhrase},
});

/// Gives what is wrong with the value, or nothing. The value itself may be secret and is never quoted.
const char* applyOne(Settings& settings, std::string_view key, const nlohmann::json& value) {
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
    const auto& text = value.get_ref<const std::string&>();
    if (setting->isAddress() && !text.empty() && !engine::isWebAddress(text))
        return "must be an http or https address, or empty";
    settings.*setting->field = text;
    return nullptr;
}

void applyFile(Settings& settings, const std::string& path) {
    const auto text = engine::readFile(path);
    if (!text)
        throw std::runtime_error("cannot read the settings file " + path);
    settings.apply(*text, path);
}

} // namespace

void Settings::apply(std::string_view json, std::string_view source) {
    const auto object = engine::json::parse(json);
    if (!object.is_object())
        throw std::runtime_error(fmt::format("{}: the settings must be one JSON object", source));
    for (const auto& [key, value] : object.items())
        if (const char* fault = applyOne(*this, key, value))
            throw std::runtime_error(fmt::format("{}: \"{}\" {}", source, key, fault));
}

Settings loadSettings(const engine::Files& files, const std::string& overrideFile) {
    Settings settings;
    applyFile(settings, files.path(engine::Folder::resources, "data/settings.json"));
    if (!overrideFile.empty())
        applyFile(settings, overrideFile);
    return settings;
}

} // namespace plotmere
