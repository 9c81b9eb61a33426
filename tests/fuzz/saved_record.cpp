// The record file as the game meets it at start-up: read, decrypted, decoded and restored into the record,
// which is then saved again. What one start saves, the next must restore and save the same.

#include "fuzz/save_file.hpp"
#include "fuzz/shipped_catalogue.hpp"
#include "fuzz/temporary_files.hpp"
#include "support/headless_state.hpp"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>

namespace {

/// What the game saves after starting with `file` as its record, but for the advisor's log, which gains a
/// line at every start that finds the device offline.
std::string startWith(std::string_view file) {
    support::StateSurroundings base;
    support::StateLayer game(base, base.http, fuzz::shippedCatalogue());
    fuzz::putSaveFile(base, plotmere::SaveFiles::recordFile, file);

    game.recordLoader.getTime();
    game.recordLoader.getData();
    game.gameStats.myMap = true;
    game.recordKeeper.saveData();
    // Nothing is saved before the introduction is over.
    if (game.recordKeeper.savedGameStats().empty())
        return {};
    nlohmann::json saved = nlohmann::json::parse(game.recordKeeper.savedGameStats());
    saved.erase("cityAdvisorLog");
    return saved.dump();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::keepTemporaryFilesInMemory();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The list of friends turns round at every start, and sheds an empty entry at its ends on the first two.
    const std::string first = startWith(startWith({reinterpret_cast<const char*>(data), size}));
    if (first.empty())
        return 0;
    if (const std::string third = startWith(startWith(first)); third != first) {
        std::fprintf(stderr, "a saved record changed from one start to the next:\n%s\n%s\n", first.c_str(),
                     third.c_str());
        std::abort();
    }
    return 0;
}
