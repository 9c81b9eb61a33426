#pragma once

#include "engine/core/colour.hpp"
#include "engine/graphics/texture.hpp"

#include <array>
#include <span>
#include <string>
#include <vector>

namespace engine {
class Textures;
}

namespace plotmere {

struct GameStats;

/// Trees have one picture for day and night.
inline constexpr engine::Colour treeNightTint{0.7, 0.7, 0.8};

enum class WorldSheet {
    roads,
    roadLights,
    /// Monorail, railway and paths.
    transport,
    subway,
    trafficLights,
    /// The rest have named frames.
    trees,
    bridges,
    vehicles,
    cars,
};

/// The image sheets of the world, each loaded when it is first needed and then kept.
class WorldSheets {
public:
    WorldSheets(engine::Textures& textures, const GameStats& gameStats)
        : textures(textures), gameStats(gameStats) {}

    /// For the run's day or night.
    const engine::Sheet& get(WorldSheet sheet);
    const engine::Sheet& get(WorldSheet sheet, bool isNight);

    /// The files of those of these sheets that are not loaded yet, for the run's day or night.
    std::vector<std::string> filesToLoad(std::span<const WorldSheet> sheets) const;

    /// Null for a frame that the sheet lacks, which is reported as a missing asset.
    const engine::Picture& frame(WorldSheet sheet, int number);
    const engine::Picture& frame(WorldSheet sheet, std::string_view name);

private:
    engine::Textures& textures;
    const GameStats& gameStats;
    /// By sheet, then day and night.
    std::array<std::array<engine::Sheet, 2>, static_cast<int>(WorldSheet::cars) + 1> loaded;
};

} // namespace plotmere
