// A map that loads is then recalculated as the game does when play begins: every figure of the city, the
// pollution, the rankings and the achievements, from whatever the file put on the grid.

#include "city/simulation/simulation.hpp"
#include "city/storage/map_saver.hpp"
#include "city/storage/restore_map.hpp"
#include "fuzz/save_file.hpp"
#include "fuzz/shipped_catalogue.hpp"
#include "fuzz/temporary_files.hpp"
#include "support/headless_state.hpp"

namespace {

using namespace plotmere;

struct NoNotices : PlayerNotices {
    void playPlaceSound() override {}
    void animateText(std::string_view, TilePos) override {}
    void showRefusal(std::string_view, TilePos) override {}
};

/// The rules of one city with no scene above them, made once: the tables are read from files.
struct Rules {
    support::StateSurroundings base;
    support::StateLayer state{base, base.http, fuzz::shippedCatalogue()};
    City city{fuzz::shippedCatalogue()};
    NoNotices notices;
    MapSaver mapSaver{base.scheduler,
                      {city, state.gameStats, state.recordKeeper, state.saveFiles, state.dataServer, base.run,
                       notices, base.log}};
    Simulation simulation{base.scheduler,
                          {city, state.gameStats, mapSaver, state.recordKeeper, base.connection, notices,
                           base.language, base.files, base.clock, base.random, base.log}};
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::keepTemporaryFilesInMemory();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Rules rules;
    rules.base.printed.clear();
    GameStats& gameStats = rules.state.gameStats;
    gameStats = {};
    gameStats.loaded = gameStats.canOnFrame = true;
    fuzz::putSaveFile(rules.base, SaveFiles::mapFile, {reinterpret_cast<const char*>(data), size});

    const std::optional<SavedMap> map = rules.state.saveFiles.loadMap();
    if (!map)
        return 0;
    restoreMap(rules.city, gameStats, *map, rules.base.random, rules.base.log);
    Statistics& statistics = rules.simulation.statistics;
    statistics.reCalculateStats();
    while (statistics.statsRunning())
        rules.base.scheduler.step();
    return 0;
}
