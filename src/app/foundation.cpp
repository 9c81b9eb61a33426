/*
 * Builds the frame and state layers in one pass, each object taking references to ones already
 * made. The order is that of the declarations in the struct, not of this list: `gameStats`,
 * `fileWriter` and `replyReader` are absent here, yet exist before `dataServer` takes them.
 */
#include "app/foundation.hpp"

#include "frame/ui/texts.hpp"

namespace plotmere {

// Later members read `settings`, never `given`, which has been moved from. `run` gets its device
// ID before `connection` and the others see it.
Foundation::Foundation(const Host& host, Settings given)
    : host(host),
      settings(std::move(given)),
      run{.deviceID = host.device.info().id},
      connection(host.device, settings, run),
      stopwatch(host.clock, host.log),
      language(host.files, host.log),
      catalogue(Catalogue::load(host.files)),
      channel(host.http, host.scheduler, settings, run, host.log),
      dataServer(channel, fileWriter, replyReader, gameStats, language, host.clock, host.device.info(),
                 host.log),
      saveFiles(host.files, fileWriter, host.scheduler, settings, run, dataServer, host.log),
      recordKeeper(gameStats, saveFiles, dataServer, catalogue, language, run, host.clock,
                   host.device.info()),
      recordLoader(host.scheduler, {gameStats, recordKeeper, saveFiles, dataServer, run, language, host.clock,
                                    host.device.info(), host.log}),
      contactSupport(gameStats, run, settings, language, host.clock, host.device),
      screen(ScreenMetrics::atStartUp(host.display.visibleArea())),
      assetsManager(host.display, host.log),
      vistrel(host.display, host.input),
      sfx(host.mixer, host.scheduler, host.random, {gameStats.sound, gameStats.music, gameStats.raining}),
      kit{host.display, host.input, assetsManager, language, screen, vistrel, host.device.info().platform},
      loadingScreen(kit) {
    ui::prepareFonts(host.display);
}

} // namespace plotmere
