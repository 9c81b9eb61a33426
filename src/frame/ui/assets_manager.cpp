/*
 * Merges the frames of three texture sheets into one map keyed by name, which init has to fill
 * before lookups can succeed.
 */
#include "frame/ui/assets_manager.hpp"

#include "engine/core/log.hpp"
#include "engine/graphics/display.hpp"

namespace plotmere {

void AssetsManager::init() {
    for (const char* file :
         {"images/ui.png", "images/assets/flags.png", "images/assets/textures/tiles.png"}) {
        const engine::Sheet sheet = display.textures().sheet(file);
        for (const auto& [name, number] : sheet->frameIndex())
            frames[name] = sheet->frame(number);
    }
}

Image AssetsManager::getImage(const Group& parent, std::string_view frameName,
                              std::optional<Size> size) const {
    // The size is dropped for an unknown name, so the fallback frame is not stretched to the size
    // of the wanted picture.
    return parent.addImage(picture(frameName), has(frameName) ? size : std::nullopt);
}

Picture AssetsManager::picture(std::string_view frameName) const {
    return find(frameName, "WARNING: ");
}

Picture AssetsManager::find(std::string_view frameName, std::string_view warning) const {
    if (const auto found = frames.find(frameName); found != frames.end())
        return found->second;
    log.print("{}could not find image = {}", warning, frameName);
    display.textures().reportMissing(frameName);
    // Gives null when "tmp" is absent too, as it is before init has run.
    const auto fallback = frames.find("tmp");
    return fallback == frames.end() ? nullptr : fallback->second;
}

} // namespace plotmere
