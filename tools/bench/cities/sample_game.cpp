/*
 * Sets up a game around a sample city and can write it out as save files. The constructor fills
 * the record before it builds the city, because buildSampleCity starts its clock from the record's
 * game time, and it runs the statistics last. Failures in writing surface as exceptions.
 */
#include "bench/cities/sample_game.hpp"

#include "engine/core/installation.hpp"
#include "frame/core/build.hpp"
#include "state/city_hold.hpp"

#include <stdexcept>

namespace bench {

using namespace plotmere;

SampleGame::SampleGame(SampleCity which, const std::string& home,
                       const std::vector<std::string>& settingsFiles)
    : files(engine::findResourceFolder(build::folderName), home),
      settings(loadSettings(files, settingsFiles)) {
    log.silence();
    settings.dataServerBaseUrl.clear();

    gameStats.setGameTime(foundingTime);
    recordKeeper.startNewInstall();
    gameStats.firstLoad = false;
    gameStats.showBonusBuildings = false;
    gameStats.cityName = nameOf(which);
    gameStats.level = levelOf(which);
    // The town, at level 70, gets the experience at which level 69 ends.
    gameStats.xp = simulation.tables.xpLevels.endOf(gameStats.level - 1);
    // A record that shows no play would give way to any copy on the data server.
    gameStats.timePlayed = gameStats.level * 3600.0;

    buildSampleCity(which, city, gameStats);
    recalculate();
}

void SampleGame::recalculate() {
    // The callback is empty, as the end is found by polling; the scheduler has to be stepped by
    // hand for the statistics to advance.
    simulation.statistics.reCalculateStatsFull([] {});
    while (simulation.statistics.statsRunning())
        scheduler.step();
}

void writeSampleCity(SampleCity which, const std::string& home,
                     const std::vector<std::string>& settingsFiles) {
    const engine::Log log;
    // Declared before the game, so the folder stays held until the game has been destroyed.
    const CityHold hold(home, log);
    SampleGame game(which, home, settingsFiles);
    const auto holds = [&](std::string_view name) {
        return game.files.exists(engine::Folder::documents, name);
    };
    if (holds(SaveFiles::recordFile) || holds(SaveFiles::mapFile))
        throw std::runtime_error(home + " already holds a city");
    game.save();
    // save() returns no result, so a failed write is noticed by a file that is still absent.
    if (!holds(SaveFiles::recordFile) || !holds(SaveFiles::mapFile))
        throw std::runtime_error("cannot write the city into " + home);
}

} // namespace bench
