#include "state/save_files.hpp"

#include "engine/core/files.hpp"
#include "engine/core/log.hpp"
#include "engine/core/workers.hpp"
#include "frame/core/run_state.hpp"
#include "frame/core/settings.hpp"
#include "state/data_server.hpp"

#include <cassert>

namespace plotmere {
namespace {

constexpr auto documents = engine::Folder::documents;
constexpr int mapReadAttempts = 3;

std::string temporaryName(std::string_view name) {
    return std::string(name) + "tmp";
}

} // namespace

SaveFiles::SaveFiles(const engine::Files& files, engine::Workers& writer, engine::Scheduler& scheduler,
                     const Settings& settings, RunState& run, DataServer& dataServer, const engine::Log& log)
    : files(files),
      writer(writer),
      run(run),
      dataServer(dataServer),
      log(log),
      cipher(settings.savePassPhrase),
      scope(scheduler) {
    assert(writer.threadCount() == 1);
}

// The saves still queued use this object. Their messages go unprinted: the game is ending.
SaveFiles::~SaveFiles() {
    writer.finish();
}

std::optional<SavedRecord> SaveFiles::loadRecord() {
    finishWrites();
    std::optional<SavedRecord> record = SavedRecord::decode(load(recordFile).value_or(""));
    if (!record)
        setAside(recordFile, "unreadable");
    return record;
}

std::optional<SavedMap> SaveFiles::loadMap() {
    finishWrites();
    for (int attempt = 1; attempt <= mapReadAttempts; ++attempt)
        if (std::optional<SavedMap> map = decodeMap(load(mapFile).value_or("")))
            return map;
    setAside(mapFile, "unreadable");
    return {};
}

void SaveFiles::saveRecord(std::string savedGameStats) {
    if (!run.customerDebug)
        post(recordFile, Manner::immediate, [text = std::move(savedGameStats)] { return text; });
}

void SaveFiles::save(SavedMap map) {
    if (!run.customerDebug)
        post(mapFile, Manner::staged, [map = std::move(map)] { return encodeMap(map); });
}

void SaveFiles::saveImmediate(SavedMap map) {
    if (!run.customerDebug)
        post(mapFile, Manner::immediate, [map = std::move(map)] { return encodeMap(map); });
}

void SaveFiles::saveImmediate(std::function<SavedMap()> take) {
    if (!run.customerDebug)
        post(mapFile, Manner::immediate, [take = std::move(take)] { return encodeMap(take()); });
}

void SaveFiles::finishWrites() {
    writer.finish();
    deliverMessages();
}

// The map goes first: a record without a map is completed from the server, but a map left without its
// record would be taken for that of whichever record came next.
void SaveFiles::retireCity() {
    finishWrites();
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

void SaveFiles::post(std::string_view name, Manner manner, std::function<std::string()> jsonText) {
    std::atomic<std::uint64_t>& latest = latestSave[name == recordFile ? 0 : 1];
    const std::uint64_t number = ++savesAskedFor;
    latest = number;
    ++undelivered;
    writer.post([this, name, manner, number, &latest, jsonText = std::move(jsonText)] {
        std::optional<Message> outcome;
        if (latest == number)
            outcome = write(name, manner, jsonText);
        const std::scoped_lock lock(messagesMutex);
        messages.push_back(std::move(outcome));
    });
    if (!delivery.isActive())
        delivery = scope.everyFrameWhile([this] {
            deliverMessages();
            return undelivered > 0;
        });
}

SaveFiles::Message SaveFiles::write(std::string_view name, Manner manner,
                                    const std::function<std::string()>& jsonText) const {
    try {
        return writeFile(name, manner, jsonText());
    } catch (const std::exception&) {
        // Only memory can run out here: the values are all of the game's own making.
        return manner == Manner::staged
                   ? Message{fmt::format("warning: JSON encoding failed for {}", name)}
                   : Message{fmt::format("warning: failed to encode JSON for {}", name), true};
    }
}

SaveFiles::Message SaveFiles::writeFile(std::string_view name, Manner manner,
                                        std::string_view jsonText) const {
    const bool isReported = manner == Manner::immediate;
    const std::optional<std::string> contents = encrypt(jsonText);
    if (!contents)
        return {fmt::format("warning: encryption failed for {}", name), isReported};
    if (const std::error_code error = files.write(documents, temporaryName(name), *contents))
        return isReported ? Message{fmt::format("warning: could not open temp file for {}", name), true}
                          : Message{"warning: cannot write temp file - " + error.message()};
    if (const std::error_code error = files.rename(documents, temporaryName(name), name))
        return {"warning: rename failed - " + error.message(), isReported};
    return {(isReported ? "save! " : "save ") + std::string(name)};
}

void SaveFiles::deliverMessages() {
    std::vector<std::optional<Message>> arrived;
    {
        const std::scoped_lock lock(messagesMutex);
        arrived.swap(messages);
    }
    undelivered -= arrived.size();
    for (const std::optional<Message>& message : arrived) {
        if (message && message->isReported)
            warn(message->text);
        else if (message)
            log.print("{}", message->text);
    }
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
