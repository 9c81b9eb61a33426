#include "state/save_files.hpp"

#include "engine/core/files.hpp"
#include "engine/core/log.hpp"
#include "frame/core/run_state.hpp"
#include "frame/core/settings.hpp"
#include "state/data_server.hpp"

namespace plotmere {
namespace {

constexpr auto documents = engine::Folder::documents;
constexpr int mapReadAttempts = 3;

std::string temporaryName(std::string_view name) {
    return std::string(name) + "tmp";
}

} // namespace

SaveFiles::SaveFiles(const engine::Files& files, engine::Scheduler& scheduler, const Settings& settings,
                     RunState& run, DataServer& dataServer, const engine::Log& log)
    : files(files),
      run(run),
      dataServer(dataServer),
      log(log),
      cipher(settings.savePassPhrase),
      scope(scheduler) {}

std::optional<SavedRecord> SaveFiles::loadRecord() {
    std::optional<SavedRecord> record = SavedRecord::decode(load(recordFile).value_or(""));
    if (!record)
        setAside(recordFile, "unreadable");
    return record;
}

std::optional<SavedMap> SaveFiles::loadMap() {
    while (staged)
        advanceStagedSave();
    for (int attempt = 1; attempt <= mapReadAttempts; ++attempt)
        if (std::optional<SavedMap> map = decodeMap(load(mapFile).value_or("")))
            return map;
    setAside(mapFile, "unreadable");
    return {};
}

void SaveFiles::saveRecord(std::string_view savedGameStats) {
    if (!run.customerDebug)
        saveImmediate(recordFile, savedGameStats);
}

void SaveFiles::save(SavedMap map) {
    if (run.customerDebug)
        return;
    staged = StagedSave{std::move(map)};
    scope.cancelAll();
    scope.everyFrameWhile([this] {
        if (staged)
            advanceStagedSave();
        return staged.has_value();
    });
}

void SaveFiles::saveImmediate(const SavedMap& map) {
    if (run.customerDebug)
        return;
    staged.reset(); // It holds an older map, and would land on top of this one.
    saveImmediate(mapFile, encodeMap(map));
}

// The map goes first: a record without a map is completed from the server, but a map left without its
// record would be taken for that of whichever record came next.
void SaveFiles::retireCity() {
    while (staged)
        advanceStagedSave();
    setAside(mapFile, "replaced");
    setAside(recordFile, "replaced");
}

std::optional<std::string> SaveFiles::load(std::string_view name) const {
    const std::optional<std::string> text = files.read(documents, name);
    if (!text)
        return {};
    const std::optional<std::string> bytes = fromBase64(*text);
    if (!bytes) {
        log.print("file is corrupt");
        return {};
    }
    return cipher.decrypt(*bytes);
}

std::optional<std::string> SaveFiles::encrypt(std::string_view jsonText) const {
    const std::optional<std::string> bytes = cipher.encrypt(jsonText);
    return bytes ? std::optional(toBase64(*bytes)) : std::nullopt;
}

void SaveFiles::saveImmediate(std::string_view name, std::string_view jsonText) {
    const std::optional<std::string> contents = encrypt(jsonText);
    if (!contents)
        return warn(fmt::format("warning: encryption failed for {}", name));
    if (files.write(documents, temporaryName(name), *contents))
        return warn(fmt::format("warning: could not open temp file for {}", name));
    if (const std::error_code error = files.rename(documents, temporaryName(name), name))
        return warn("warning: rename failed - " + error.message());
    log.print("save! {}", name);
}

void SaveFiles::advanceStagedSave() {
    switch (staged->next) {
    case Step::encode: staged = StagedSave{.text = encodeMap(staged->map), .next = Step::encrypt}; return;
    case Step::encrypt:
        if (std::optional<std::string> contents = encrypt(staged->text)) {
            staged = StagedSave{.text = std::move(*contents), .next = Step::write};
            return;
        }
        log.print("warning: encryption failed for {}", mapFile);
        break;
    case Step::write:
        if (const std::error_code error = files.write(documents, temporaryName(mapFile), staged->text)) {
            log.print("warning: cannot write temp file - {}", error.message());
            break;
        }
        staged->next = Step::rename;
        return;
    case Step::rename:
        if (const std::error_code error = files.rename(documents, temporaryName(mapFile), mapFile))
            log.print("warning: rename failed - {}", error.message());
        else
            log.print("save {}", mapFile);
        break;
    }
    staged.reset();
}

void SaveFiles::setAside(std::string_view name, std::string_view reason) {
    if (run.customerDebug || !files.exists(documents, name))
        return;
    std::string newName;
    for (int number = 1; newName.empty() || files.exists(documents, newName); ++number)
        newName = fmt::format("{}.{}-{}", name, reason, number);

    if (const std::error_code error = files.rename(documents, name, newName)) {
        // The next save would destroy the file, so there must be none.
        run.customerDebug = true;
        return warn("warning: rename failed - " + error.message());
    }
    log.warn(fmt::format("the {} save file \"{}\" is kept as \"{}\"", reason, name, newName));
}

void SaveFiles::warn(const std::string& text) {
    log.print("{}", text);
    dataServer.logEvent(text);
}

} // namespace plotmere
