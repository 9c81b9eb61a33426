#include "state/save_files.hpp"

#include "engine/core/files.hpp"
#include "engine/core/log.hpp"
#include "engine/core/workers.hpp"
#include "frame/core/run_state.hpp"
#include "frame/core/settings.hpp"

#include <algorithm>
#include <cassert>
#include <utility>

namespace plotmere {
namespace {

constexpr auto documents = engine::Folder::documents;
constexpr int mapReadAttempts = 3;
/// Lists the drafts of a save of both files once they are whole, until they are in place.
constexpr std::string_view commitFile = "commit";
/// Name the files kept: those that could not be read whole, and those of a city that another replaced.
constexpr std::string_view unreadableTag = "unreadable", incompleteTag = "incomplete",
                           replacedTag = "replaced";

std::string temporaryName(std::string_view name) {
    return std::string(name) + "tmp";
}

/// What a save cut short may have left of a file: its draft, or the draft of that of an older build.
bool isDraftOf(std::string_view file, std::string_view name) {
    const std::string draft = temporaryName(name);
    return file == draft || file.starts_with(std::string(name) + ".draft-") ||
           file.starts_with(draft + ".draft-");
}

std::string reasonOf(std::error_code error) {
    return error ? error.message() : "unknown";
}

} // namespace

SaveFiles::SaveFiles(const engine::Files& files, engine::Workers& writer, engine::Scheduler& scheduler,
                     const Settings& settings, RunState& run, DataServer& dataServer, const engine::Log& log)
    : files(files),
      writer(writer),
      run(run),
      log(log),
      cipher(settings.savePassPhrase),
      scope(scheduler),
      reports(log, dataServer),
      keeps(files) {
    assert(writer.threadCount() == 1);
    clearInterruptedSaves();
}

// The saves still queued use this object. Their messages go unprinted: the game is ending.
SaveFiles::~SaveFiles() {
    writer.finish();
}

void SaveFiles::clearInterruptedSaves() const {
    // The drafts of a commit that could not be finished wait, with its list, for the next attempt.
    const bool keepsDrafts =
        files.finishReplacing(documents, commitFile).outcome == engine::Replacing::unfinished;
    for (const std::string& file : files.names(documents))
        for (const std::string_view name : {recordFile, mapFile})
            if (isDraftOf(file, name) && !(keepsDrafts && file == temporaryName(name)))
                files.remove(documents, file);
}

// While a save could not be finished, the files of the newest save are the record that took its place and
// the map that still waits in its draft: read together, they belong together.
std::optional<SavedRecord> SaveFiles::loadRecord() {
    waitForWrites();
    const std::string file = files.newestCopy(documents, commitFile, recordFile);
    std::optional<SavedRecord> record = SavedRecord::decode(load(file).value_or(""));
    if (!record)
        setAside(file, unreadableTag, KeptFile{.holding = KeptFile::Holding::record});
    else if (record->hasNumbersOutOfRange())
        keepNumbersOutOfRange(file);
    return record;
}

std::optional<SavedMap> SaveFiles::loadMap() {
    waitForWrites();
    if (isMapInPlaceAnothers) {
        mapFileRead.reset();
        return {};
    }
    const std::string file = files.newestCopy(documents, commitFile, mapFile);
    for (int attempt = 1; attempt <= mapReadAttempts; ++attempt) {
        std::optional<std::string> contents = files.read(documents, file);
        if (std::optional<SavedMap> map = decodeMap(decryptFile(contents).value_or(""))) {
            mapFileRead = std::move(contents);
            return map;
        }
    }
    mapFileRead.reset();
    setAside(file, unreadableTag, KeptFile{.holding = KeptFile::Holding::map});
    return {};
}

void SaveFiles::saveRecord(std::string savedGameStats) {
    if (run.customerDebug || (ownMap && ownMap->holdsRecord()))
        return;
    post({.record = std::move(savedGameStats),
          .map = ownMap ? ownMap->takeOwnMap() : MapRecords{},
          .mapManner = Manner::staged,
          .isMapAlwaysWritten = false});
}

void SaveFiles::save(std::string savedGameStats, MapRecords map) {
    if (!run.customerDebug)
        post({.record = std::move(savedGameStats), .map = std::move(map), .mapManner = Manner::staged});
}

void SaveFiles::saveImmediate(std::string savedGameStats, MapRecords map) {
    if (!run.customerDebug)
        post({.record = std::move(savedGameStats), .map = std::move(map)});
}

void SaveFiles::saveImmediate(SavedMap map) {
    if (!run.customerDebug)
        post({.map = [map = std::move(map)] { return map; }});
}

bool SaveFiles::hasCityOnDisk() const {
    return !isMapInPlaceAnothers && files.exists(documents, recordFile) && files.exists(documents, mapFile);
}

void SaveFiles::finishWrites() {
    if (ownMap)
        ownMap->saveWaitingNow();
    waitForWrites();
}

void SaveFiles::waitForWrites() {
    writer.finish();
    deliverMessages();
}

// The map goes first: a record without a map is completed from the server, but a map left without its
// record would be taken for that of whichever record came next. A save that cannot be finished goes aside
// with the rest, drafts and all: the next city's first save, or the next start, would put them in place.
void SaveFiles::retireCity() {
    finishWrites();
    if (!run.customerDebug)
        setCityAside(std::nullopt);
}

// Nothing has been saved yet in this run, and nothing of the map was played: it goes aside whole, in one
// rename, so that a start ended at any moment leaves it under one name or the other.
void SaveFiles::keepMapWithoutRecord() {
    waitForWrites();
    isMapInPlaceAnothers = true;
    mapFileRead.reset();
    KeptFile told{.holding = KeptFile::Holding::map, .cause = KeptFile::Cause::withoutRecord};
    const bool isMapInPlace =
        files.exists(documents, mapFile) || files.exists(documents, temporaryName(mapFile));
    setCityAside(told);
    // The start that moved it may have ended before play began, at the terms or sooner, and so before the
    // player heard of it: until a record is saved again, each start says where the map is.
    if (isMapInPlace || run.customerDebug)
        return;
    if (std::optional<std::string> kept = keeps.lastKept(mapFile, replacedTag)) {
        std::string text = fmt::format(
            "the save file \"{}\" is of the city replaced; it is kept already as \"{}\"", mapFile, *kept);
        told.keptAs = std::move(*kept);
        reports.deliver({.text = std::move(text), .kind = Message::Kind::notice, .kept = std::move(told)});
    }
}

void SaveFiles::setCityAside(const std::optional<KeptFile>& mapTold) {
    const bool isUnfinished =
        files.finishReplacing(documents, commitFile).outcome == engine::Replacing::unfinished;
    for (const std::string_view name : {mapFile, recordFile}) {
        const std::optional<KeptFile> told = name == mapFile ? mapTold : std::nullopt;
        if (isUnfinished)
            setAside(temporaryName(name), replacedTag, told);
        setAside(name, replacedTag, told);
    }
    if (isUnfinished)
        files.remove(documents, commitFile);
}

void SaveFiles::keepIncompleteMap(const SavedMap& map, int tilesLost) {
    std::string lost = tilesLost == 1
                           ? std::string("1 tile of the map was left out as it was read")
                           : fmt::format("{} tiles of the map were left out as it was read", tilesLost);
    if (run.customerDebug)
        return log.warn(lost);
    // The file that the map came from holds what the reading left out, such as cells that are no texts.
    const bool isFromFile = mapFileRead && decodeMap(decryptFile(mapFileRead).value_or("")) == map;
    std::optional<std::string> contents =
        isFromFile ? std::exchange(mapFileRead, std::nullopt) : encrypt(encodeMap(map));
    if (!contents) {
        // No copy can ever be made, and the next save would leave the lost tiles nowhere.
        run.customerDebug = true;
        return reports.deliver({.text = fmt::format("warning: {}; the whole map cannot be kept - encryption "
                                                    "failed; nothing more is saved",
                                                    lost),
                                .kind = Message::Kind::failure,
                                .reason = "encryption failed"});
    }
    keep({.name = std::string(mapFile),
          .tag = incompleteTag,
          .loss = std::move(lost),
          .subject = "the whole map",
          .copy = std::move(contents),
          .told = KeptFile{.holding = KeptFile::Holding::map,
                           .cause = KeptFile::Cause::tilesLost,
                           .tilesLost = tilesLost}});
}

std::optional<std::string> SaveFiles::load(std::string_view name) const {
    return decryptFile(files.read(documents, name));
}

std::optional<std::string> SaveFiles::decryptFile(const std::optional<std::string>& text) const {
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

void SaveFiles::post(Commit commit) {
    dropOvertaken(commit);
    auto entry = std::make_shared<Queued>(std::move(commit));
    queue.push_back(entry);
    ++undelivered;
    writer.post([this, entry = std::move(entry)] {
        std::optional<Commit> begun;
        {
            const std::scoped_lock lock(queueMutex);
            entry->isBegun = true;
            if (!entry->isDropped)
                begun = std::move(entry->commit);
        }
        std::vector<Message> outcome = begun ? write(*begun) : std::vector<Message>{};
        const std::scoped_lock lock(messagesMutex);
        messages.push_back(std::move(outcome));
    });
    if (!delivery.isActive())
        delivery = scope.everyFrameWhile([this] {
            deliverMessages();
            return undelivered > 0;
        });
}

// The copy of the map that a dropped save holds goes back at once, for the save that overtook it, or the
// next, to copy into: the writer may be many saves behind.
void SaveFiles::dropOvertaken(const Commit& later) {
    std::vector<Commit> dropped; // let go of outside the lock
    const std::scoped_lock lock(queueMutex);
    std::erase_if(queue, [&](const std::shared_ptr<Queued>& earlier) {
        if (earlier->isBegun)
            return true;
        earlier->isRecordOvertaken = earlier->isRecordOvertaken || later.record.has_value();
        earlier->isMapOvertaken = earlier->isMapOvertaken || static_cast<bool>(later.map);
        earlier->isDropped = earlier->isRecordOvertaken && earlier->isMapOvertaken;
        if (earlier->isDropped)
            dropped.push_back(std::move(earlier->commit));
        return earlier->isDropped;
    });
}

std::vector<SaveFiles::Message> SaveFiles::write(const Commit& commit) {
    std::vector<Written> written;
    if (commit.record) {
        std::optional<std::string> contents = encrypt(*commit.record);
        if (!contents)
            return {{fmt::format("warning: encryption failed for {}", recordFile), Message::Kind::failure,
                     "encryption failed"}};
        written.push_back({recordFile, Manner::immediate, std::move(*contents)});
    }
    std::optional<SavedMap> map;
    if (commit.map)
        if (std::optional<Message> failure = prepareMap(commit, map, written))
            return {std::move(*failure)};

    std::vector<std::string> replaced;
    for (const Written& file : written)
        replaced.insert(replaced.end(), {std::string(file.name), temporaryName(file.name)});
    std::vector<Message> outcome = keeps.makeOwed(replaced);
    if (!outcome.empty() && outcome.back().kind == Message::Kind::failure)
        return outcome;
    if (std::optional<Message> failure = commitFiles(written)) {
        mapOnDisk.reset(); // it may be either
        outcome.push_back(std::move(*failure));
        return outcome;
    }
    if (map) {
        mapOnDisk = std::move(map);
        isMapInPlaceAnothers = false;
    }
    for (const Written& file : written)
        outcome.push_back({(file.manner == Manner::immediate ? "save! " : "save ") + std::string(file.name)});
    return outcome;
}

std::optional<SaveFiles::Message> SaveFiles::prepareMap(const Commit& commit, std::optional<SavedMap>& map,
                                                        std::vector<Written>& written) const {
    try {
        map = commit.map();
        // The record alone is enough when the map on the disk is this one already.
        if (!commit.isMapAlwaysWritten && map == mapOnDisk && !written.empty()) {
            map.reset();
            return std::nullopt;
        }
        const std::optional<std::string> contents = encrypt(encodeMap(*map));
        if (!contents)
            return Message{fmt::format("warning: encryption failed for {}", mapFile), Message::Kind::failure,
                           "encryption failed"};
        written.push_back({mapFile, commit.mapManner, *contents});
        return std::nullopt;
    } catch (const std::exception&) {
        // Only memory can run out here: the values are all of the game's own making.
        return Message{fmt::format("warning: failed to encode JSON for {}", mapFile), Message::Kind::failure,
                       reasonOf(std::make_error_code(std::errc::not_enough_memory))};
    }
}

std::optional<SaveFiles::Message> SaveFiles::commitFiles(const std::vector<Written>& written) const {
    std::vector<engine::Replacement> replacements;
    replacements.reserve(written.size());
    for (const Written& file : written)
        replacements.push_back({std::string(file.name), temporaryName(file.name), file.contents});
    if (const auto failure = files.replaceTogether(documents, commitFile, replacements)) {
        if (failure->isRename)
            return Message{"warning: rename failed - " + reasonOf(failure->error), Message::Kind::failure,
                           reasonOf(failure->error)};
        return Message{
            fmt::format("warning: could not open temp file for {}", written.at(failure->file).name),
            Message::Kind::failure, reasonOf(failure->error)};
    }
    return std::nullopt;
}

void SaveFiles::deliverMessages() {
    std::vector<std::vector<Message>> arrived;
    {
        const std::scoped_lock lock(messagesMutex);
        arrived.swap(messages);
    }
    undelivered -= arrived.size();
    for (const std::vector<Message>& outcome : arrived)
        reports.deliver(outcome, keeps.isOwed());
}

void SaveFiles::setAside(std::string_view name, std::string_view tag, std::optional<KeptFile> told) {
    // Whether or not it goes, no save may count on the file that was there.
    if (name == mapFile)
        mapOnDisk.reset();
    keep({.name = std::string(name),
          .tag = tag,
          .loss = fmt::format("the save file \"{}\" {}", name,
                              tag == replacedTag ? "is of the city replaced" : "could not be read"),
          .told = std::move(told)});
}

// What was read of the file is in use, and stays under its name until the next save replaces it.
void SaveFiles::keepNumbersOutOfRange(std::string_view name) {
    std::optional<std::string> bytes = files.read(documents, name);
    if (!bytes)
        return;
    keep(
        {.name = std::string(name),
         .tag = unreadableTag,
         .loss = fmt::format("the save file \"{}\" holds numbers out of range, which were left unread", name),
         .copy = std::move(bytes),
         .told =
             KeptFile{.holding = KeptFile::Holding::record, .cause = KeptFile::Cause::numbersOutOfRange}});
}

void SaveFiles::keep(Keep keep) {
    if (run.customerDebug)
        return;
    if (const std::optional<Message> said = keeps.keep(std::move(keep)))
        reports.deliver(*said);
}

} // namespace plotmere
