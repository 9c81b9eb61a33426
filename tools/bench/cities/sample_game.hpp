#pragma once

#include "bench/cities/sample_cities.hpp"
#include "city/simulation/simulation.hpp"
#include "city/storage/map_saver.hpp"
#include "engine/core/clock.hpp"
#include "engine/core/curl_http_client.hpp"
#include "engine/core/files.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/virtual_device.hpp"
#include "engine/core/workers.hpp"
#include "frame/core/connection.hpp"
#include "frame/core/language.hpp"
#include "frame/core/run_state.hpp"
#include "frame/core/settings.hpp"
#include "state/data_server.hpp"
#include "state/game_stats.hpp"
#include "state/record_keeper.hpp"
#include "state/save_files.hpp"

namespace bench {

/// The game's rules without a display or a server, as a player of a sample city would have left them: the
/// introduction over, the level earned and the statistics run.
struct SampleGame {
    /// `home` is the documents folder, and each of `settingsFiles` is laid over the shipped settings in turn.
    SampleGame(SampleCity which, const std::string& home, const std::vector<std::string>& settingsFiles = {});

    /// Runs the full statistics to their end.
    void recalculate();
    /// Writes the record and the map at once.
    void save() {
        mapSaver.saveMap({.force = true});
        saveFiles.finishWrites();
    }

    // Long ago, so that on any clock the buildings have something to collect.
    static constexpr std::int64_t foundingTime = 1'600'000'000;

    engine::Log log;
    engine::Scheduler scheduler;
    engine::VirtualClock clock{scheduler, foundingTime};
    engine::Random random{1};
    engine::VirtualDevice device;
    engine::CurlHttpClient http{scheduler};
    engine::Files files;

    plotmere::Settings settings;
    plotmere::RunState run{.deviceID = device.info().id};
    plotmere::Connection connection{device, settings, run};
    plotmere::Language language{files, log};
    plotmere::Catalogue catalogue = plotmere::Catalogue::load(files);

    plotmere::GameStats gameStats;
    plotmere::ServerChannel channel{http, scheduler, settings, run, log};
    engine::Workers fileWriter{1, engine::Workers::AtClose::runWaiting};
    engine::Workers replyReader{1};
    plotmere::DataServer dataServer{channel,  fileWriter, replyReader,   gameStats,
                                    language, clock,      device.info(), log};
    plotmere::SaveFiles saveFiles{files, fileWriter, scheduler, settings, run, dataServer, log};
    plotmere::RecordKeeper recordKeeper{gameStats, saveFiles, dataServer, catalogue,
                                        language,  run,       clock,      device.info()};

    plotmere::City city{catalogue};
    plotmere::PlayerNotices notices;
    plotmere::MapSaver mapSaver{scheduler,
                                {city, gameStats, recordKeeper, saveFiles, dataServer, run, notices, log}};
    plotmere::OwnMapLink mapLink{saveFiles, mapSaver};
    plotmere::Simulation simulation{
        scheduler,
        {city, gameStats, mapSaver, recordKeeper, connection, notices, language, files, clock, random, log}};
};

/// Writes a sample city as the save files of a documents folder. Throws when the folder holds a city already,
/// when a game has it open (`CityInUse`), or when the files cannot be written.
void writeSampleCity(SampleCity which, const std::string& home,
                     const std::vector<std::string>& settingsFiles);

} // namespace bench
