/*
 * Takes the sample town and then the metropolis through the same steps: count what stands on the
 * map, save it, restore it from the file and rebuild the derived data. The timed figures are
 * medians of nine runs on one game object, so each run works on the city that the run before it
 * left. Both games keep their files in one temporary folder.
 */
#include "bench/cities/sample_game.hpp"
#include "bench/suites/suites.hpp"
#include "city/grid/rebuild.hpp"
#include "city/storage/restore_map.hpp"
#include "city/terrain/new_map.hpp"
#include "engine/core/private_folder.hpp"

namespace bench {

using namespace plotmere;

void measureCity(Report& report) {
    constexpr int runs = 9;
    const engine::PrivateFolder folder;
    const std::string& home = folder.path();
    for (SampleCity which : {SampleCity::town, SampleCity::metropolis}) {
        SampleGame game(which, home);
        const auto named = [which](std::string_view figure) {
            return fmt::format("{}: {}", nameOf(which), figure);
        };
        const auto load = [&] {
            restoreMap(game.city, game.gameStats, game.saveFiles.loadMap().value(), game.random, game.log);
        };

        int buildings = 0;
        for (TilePos at : wholeMap)
            buildings += game.city.buildings[at].building != nullptr;
        report.add(named("buildings and trees"), buildings, "");
        report.add(named("a forced save"), medianMs(runs, [&] { game.save(); }), "ms", 20);
        // Each run reads the file again as well as restoring the grid, so the figure covers both.
        report.add(named("from the file to the grid and its derived data"), medianMs(runs, load), "ms", 150);
        report.add(named("the derived data alone"), medianMs(runs, [&] { rebuildDerivedData(game.city); }),
                   "ms");

        // Comes after the other figures, since it works on the same game.city.
        if (which == SampleCity::metropolis) {
            const auto spawn = [&] {
                spawnNewMap(game.city, game.gameStats, game.files, game.random, game.log);
            };
            report.add("a new player's island", medianMs(runs, spawn), "ms");
        }
    }
}

} // namespace bench
