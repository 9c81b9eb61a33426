/*
 * Puts the objects that keep records, save files and talk to the server together for tests, over a
 * Headless base. StateLayer takes its surroundings by reference, so a test may supply its own;
 * HeadlessState brings both halves in one object.
 */
#pragma once

#include "engine/core/workers.hpp"
#include "frame/core/catalogue.hpp"
#include "state/data_server.hpp"
#include "state/game_stats.hpp"
#include "state/record_keeper.hpp"
#include "state/record_loader.hpp"
#include "state/save_files.hpp"
#include "support/fake_http_client.hpp"
#include "support/headless.hpp"

namespace support {

/// The objects of the state layer, wired as the game wires them. Needs the library `plotmere_state`.
struct StateLayer {
    // Members are initialised in the order they are declared below, whatever the order here. The
    // game stats, the channel and both workers come first because the data server is handed them,
    // and the record loader comes last because it takes the others.
    StateLayer(Headless& base, engine::HttpClient& http, plotmere::Catalogue& catalogue)
        : channel(http, base.scheduler, base.settings, base.run, base.log),
          dataServer(channel, fileWriter, replyReader, gameStats, base.language, base.clock,
                     base.device.info(), base.log),
          saveFiles(base.files, fileWriter, base.scheduler, base.settings, base.run, dataServer, base.log),
          recordKeeper(gameStats, saveFiles, dataServer, catalogue, base.language, base.run, base.clock,
                       base.device.info()),
          recordLoader(base.scheduler, {gameStats, recordKeeper, saveFiles, dataServer, base.run,
                                        base.language, base.clock, base.device.info(), base.log}) {}

    plotmere::GameStats gameStats;
    plotmere::ServerChannel channel;
    // A single thread, so posted writes are carried out one after another.
    engine::Workers fileWriter{1, engine::Workers::AtClose::runWaiting};
    engine::Workers replyReader{1};
    plotmere::DataServer dataServer;
    plotmere::SaveFiles saveFiles;
    plotmere::RecordKeeper recordKeeper;
    plotmere::RecordLoader recordLoader;
};

// A base of its own so that the web and the catalogue are built before StateLayer, which receives
// references to them; as members of HeadlessState they would be built after it.
struct StateSurroundings : Headless {
    FakeHttpClient http;
    plotmere::Catalogue catalogue;
};

/// The state layer with an empty catalogue and a fake web, offline until told otherwise.
struct HeadlessState : StateSurroundings, StateLayer {
    HeadlessState() : StateLayer(*this, http, catalogue) {}

    // Gives the server an address before testing the connection. Requests still end at the fake
    // client, which answers with an error until the test sets `http.respond`.
    void goOnline() {
        settings.dataServerBaseUrl = "http://127.0.0.1/plotmere/php/";
        connection.test();
    }
};

} // namespace support
