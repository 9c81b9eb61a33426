// The map file as the game meets it when it opens the player's city: read, decrypted, decoded and put on the
// grid. A city saved again and restored must then save the same.

#include "city/storage/restore_map.hpp"
#include "city/storage/tile_record.hpp"
#include "fuzz/save_file.hpp"
#include "fuzz/shipped_catalogue.hpp"
#include "fuzz/temporary_files.hpp"
#include "support/headless_state.hpp"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::keepTemporaryFilesInMemory();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static plotmere::City city{fuzz::shippedCatalogue()};
    support::StateSurroundings base;
    support::StateLayer game(base, base.http, fuzz::shippedCatalogue());
    fuzz::putSaveFile(base, plotmere::SaveFiles::mapFile, {reinterpret_cast<const char*>(data), size});

    const std::optional<plotmere::SavedMap> map = game.saveFiles.loadMap();
    if (!map)
        return 0;
    restoreMap(city, game.gameStats, *map, base.random, base.log);

    const plotmere::SavedMap saved = plotmere::writeTiles(city);
    restoreMap(city, game.gameStats, saved, base.random, base.log);
    if (plotmere::writeTiles(city) != saved) {
        std::fputs("a restored map saves differently when restored again\n", stderr);
        std::abort();
    }
    return 0;
}
