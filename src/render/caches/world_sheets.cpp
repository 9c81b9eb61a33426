/*
 * Picks the day or night file for a sheet, loads it through the engine's textures on first request
 * and keeps it for later ones. Each frame lookup goes through the one-argument `get`, which reads
 * `gameStats.isNight` at that moment, so a switch between day and night changes what the next call
 * returns. Both halves of a sheet are kept once loaded. `filesToLoad` reads the same slots to tell
 * what is still to come.
 */
#include "render/caches/world_sheets.hpp"

#include "engine/graphics/textures.hpp"
#include "state/game_stats.hpp"

#include <fmt/format.h>

namespace plotmere {

namespace {

struct SheetFile {
    /// Under "images/assets/".
    std::string_view day;
    std::string_view night;
    /// The grid; 0 for a sheet with a frame table.
    int frameWidth = 0;
    int frameHeight = 0;
};

/// In the order of WorldSheet.
constexpr auto sheetFiles = std::to_array<SheetFile>({
    {"roads.png", "roadsnight.png", 120, 80},
    {"roadlights.png", "roadlightsnight.png", 120, 80},
    {"transport.png", "transport.png", 120, 60},
    {"subway.png", "subway.png", 120, 60},
    {"animations/trafficlights.png", "animations/trafficlights.png", 103, 85},
    {"day/trees.png", "day/trees.png"},
    {"day/bridges.png", "night/bridges.png"},
    {"day/vehicles.png", "night/vehicles.png"},
    {"cars.png", "cars.png"},
});

const SheetFile& fileOf(WorldSheet sheet) {
    // The enum's value is the row's index, so a sheet added to `WorldSheet` needs its row at the
    // same place.
    return sheetFiles[static_cast<std::size_t>(sheet)];
}

std::string pathOf(const SheetFile& file, bool isNight) {
    return fmt::format("images/assets/{}", isNight ? file.night : file.day);
}

const engine::Picture& reportedIfNull(const engine::Picture& picture, engine::Textures& textures,
                                      WorldSheet sheet, auto frame) {
    // The report names the day file at night too, as in "frame 7 of roads.png".
    if (!picture)
        textures.reportMissing(fmt::format("frame {} of {}", frame, fileOf(sheet).day));
    return picture;
}

} // namespace

const engine::Sheet& WorldSheets::get(WorldSheet sheet) {
    return get(sheet, gameStats.isNight);
}

const engine::Sheet& WorldSheets::get(WorldSheet sheet, bool isNight) {
    // A reference, so that the assignment below fills the slot: index 0 is day and 1 is night.
    engine::Sheet& kept = loaded[static_cast<std::size_t>(sheet)][isNight];
    if (!kept) {
        const SheetFile& file = fileOf(sheet);
        const std::string path = pathOf(file, isNight);
        // No frame width means that the frames come from the sheet's table, as with the trees.
        kept = file.frameWidth == 0 ? textures.sheet(path)
                                    : textures.gridSheet(path, file.frameWidth, file.frameHeight);
    }
    return kept;
}

// Loads nothing and marks nothing: a sheet given twice is listed twice while its slot is empty.
std::vector<std::string> WorldSheets::filesToLoad(std::span<const WorldSheet> sheets) const {
    std::vector<std::string> files;
    for (const WorldSheet sheet : sheets)
        if (!loaded[static_cast<std::size_t>(sheet)][gameStats.isNight])
            files.push_back(pathOf(fileOf(sheet), gameStats.isNight));
    return files;
}

const engine::Picture& WorldSheets::frame(WorldSheet sheet, int number) {
    return reportedIfNull(get(sheet)->frame(number), textures, sheet, number);
}

const engine::Picture& WorldSheets::frame(WorldSheet sheet, std::string_view name) {
    return reportedIfNull(get(sheet)->frame(name), textures, sheet, name);
}

} // namespace plotmere
