#pragma once

#include "app/host.hpp"
#include "engine/core/workers.hpp"
#include "frame/core/catalogue.hpp"
#include "frame/core/connection.hpp"
#include "frame/core/run_state.hpp"
#include "frame/core/settings.hpp"
#include "frame/core/stopwatch.hpp"
#include "frame/ui/loading_screen.hpp"
#include "frame/ui/scene_manager.hpp"
#include "frame/ui/sfx.hpp"
#include "state/contact_support.hpp"
#include "state/data_server.hpp"
#include "state/game_stats.hpp"
#include "state/record_keeper.hpp"
#include "state/record_loader.hpp"
#include "state/save_files.hpp"

namespace plotmere {

/// The objects of the frame and state layers: all that exists before there is a city. Each is handed the
/// ones above it.
struct Foundation {
    Foundation(const Host& host, Settings settings);

    const Host host;

    const Settings settings;
    RunState run;
    Connection connection;
    Stopwatch stopwatch;
    Language language;
    Catalogue catalogue;

    GameStats gameStats;
    ServerChannel channel;
    /// Writes the save files and encodes the uploads, so that no frame waits for either.
    engine::Workers fileWriter{1, engine::Workers::AtClose::runWaiting};
    /// Parses the long replies of the data server, so that no screen waits for them.
    engine::Workers replyReader{1};
    DataServer dataServer;
    SaveFiles saveFiles;
    RecordKeeper recordKeeper;
    RecordLoader recordLoader;
    ContactSupport contactSupport;

    ScreenMetrics screen;
    AssetsManager assetsManager;
    SceneManager vistrel;
    Sfx sfx;
    const ui::Kit kit;
    ui::LoadingScreen loadingScreen;
};

} // namespace plotmere
