// The record file as the game meets it at start-up: read, decrypted, decoded and restored into the record,
// which is then saved again.

#include "fuzz/save_file.hpp"
#include "fuzz/shipped_catalogue.hpp"
#include "fuzz/temporary_files.hpp"
#include "support/headless_state.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::keepTemporaryFilesInMemory();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    support::StateSurroundings base;
    support::StateLayer game(base, base.http, fuzz::shippedCatalogue());
    fuzz::putSaveFile(base, plotmere::SaveFiles::recordFile, {reinterpret_cast<const char*>(data), size});

    game.recordLoader.getData();
    game.gameStats.myMap = true;
    game.recordKeeper.saveData();
    return 0;
}
