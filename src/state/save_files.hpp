#pragma once

#include "engine/core/scope.hpp"
#include "state/cipher.hpp"
#include "state/kept_copies.hpp"
#include "state/own_map.hpp"
#include "state/save_notices.hpp"
#include "state/save_reports.hpp"
#include "state/saved_map.hpp"
#include "state/saved_record.hpp"

#include <memory>
#include <mutex>
#include <vector>

namespace engine {
class Files;
class Log;
class Workers;
} // namespace engine

namespace plotmere {

class DataServer;
struct RunState;
struct Settings;

/// The two encrypted files in the documents folder: "config" for the record and "data" for the map.
///
/// A file is only ever replaced by a whole new one, and one that cannot be read whole is kept under another
/// name before it can be (`KeptCopies`). A record and a map saved together replace both files as one: after
/// a crash at any moment, the next start finds both from that save or both from the one before. Failures
/// are printed in every build, never raised, and the player is told of the files kept and when the saves
/// begin to fail and end failing (`SaveReports`). While `customerDebug` is set nothing new is written.
///
/// Saves are encrypted and written on a thread of their own, one after another in the order asked for, so
/// that a frame never waits for the disk. Of two saves of a file the later stands; one that later saves
/// overtake in the queue, for every file that it holds, is dropped unwritten, and what it holds let go of
/// at once (a copy of the map that an upload shares goes with the upload). Reading a file, and
/// `finishWrites`, wait for every save asked for before.
class SaveFiles {
public:
    static constexpr std::string_view recordFile = "config";
    static constexpr std::string_view mapFile = "data";

    /// The writer runs the saves. It must have one thread, so that they are written in order, and it must
    /// outlive this object, which waits for it when it goes. Finishes, or clears away, a save that the end
    /// of an earlier run cut short, before any file can be read.
    SaveFiles(const engine::Files& files, engine::Workers& writer, engine::Scheduler& scheduler,
              const Settings& settings, RunState& run, DataServer& dataServer, const engine::Log& log);
    ~SaveFiles();
    SaveFiles(const SaveFiles&) = delete;
    SaveFiles& operator=(const SaveFiles&) = delete;

    /// The record is then saved with the map that the source gives, which must outlive its use here.
    void followOwnMap(OwnMapSource* source) { ownMap = source; }
    /// Told of the files kept, and of each run of failed saves; null for none. What came while there was
    /// none is told to the next. It must outlive its use here.
    void tellNoticesTo(SaveNotices* listener) { reports.tellTo(listener); }

    std::optional<SavedRecord> loadRecord();
    std::optional<SavedMap> loadMap();

    /// With the own map as it stands, whose file is rewritten when it differs from the last one saved. The
    /// map's success is worded as that of the periodic save.
    void saveRecord(std::string savedGameStats);
    /// The periodic save: the record with this map, always written. The map's success is worded as that of
    /// the periodic save; a failure, which loses the record too, is reported to the data server.
    void save(std::string savedGameStats, MapRecords map);
    /// The same, worded as a save at once.
    void saveImmediate(std::string savedGameStats, MapRecords map);
    /// The map alone. A failure is also reported to the data server.
    void saveImmediate(SavedMap map);

    /// Has the own map's waiting save written now, and returns once every save asked for so far has reached
    /// the disk, or failed, and its messages are out. For the moments after which the game may be stopped
    /// without warning, the own map may stop being the one played, or the files are touched.
    void finishWrites();
    /// Why the saves fail, in the system's words, from a failure until a save reaches the disk whole: none
    /// once the latest save whose outcome is in wrote every file it held. After `finishWrites`, what became
    /// of every save asked for.
    const std::optional<std::string>& failure() const { return reports.failure(); }
    /// Whether a record and a map of the city played are on the disk, as a save that reached it left them:
    /// not before the first save of a city begun after another was set aside, as by an account link or a
    /// start that could not read the record. A reset sets nothing aside: until the new city's first save, the
    /// one on the disk is the city before it. After `finishWrites`, what a player who leaves now comes back
    /// to.
    bool hasCityOnDisk() const;

    /// Clears the way for another city; this one stays in the folder under other names.
    void retireCity();
    /// For a start that found no record it could read, and so begins a new city or takes over the data
    /// server's: the map in place, which would otherwise be played with a record not its own or saved over,
    /// is moved aside with what is left of its city, and told once it is known what plays in its place
    /// (`playsInPlaceOfKeptMap`). From now on it is not read, and the map file is not saved over until it is
    /// aside, until this run has saved a map of its own. With no map in place, the map that an earlier such
    /// start kept is told again, as its player may not have heard of it.
    void keepMapWithoutRecord();
    /// Says what plays in place of the map that `keepMapWithoutRecord` kept, as soon as it is known.
    void playsInPlaceOfKeptMap(KeptFile::InPlace city) { reports.playsInPlaceOfKeptMap(city); }

    /// For a map that lost tiles as it was read, and whose next save would put the rest over the file: keeps
    /// the map as it was read beside the city, unless a copy is kept already, and says so in one line with
    /// the number of tiles lost. Until a copy is made, the map file is not saved over.
    void keepIncompleteMap(const SavedMap& map, int tilesLost);

private:
    /// The periodic save and the one at once word their success differently. Every commit holds the record
    /// or a map saved at once, so that its failures are all reported to the data server.
    enum class Manner { staged, immediate };
    using Message = SaveMessage;
    struct Commit {
        std::optional<std::string> record; ///< its JSON text
        MapRecords map;
        Manner mapManner = Manner::immediate;
        bool isMapAlwaysWritten = true; ///< rather than only when it differs from the last one saved
    };
    /// A commit that the writer has not begun yet.
    struct Queued {
        explicit Queued(Commit commit)
            : commit(std::move(commit)),
              isRecordOvertaken(!this->commit.record),
              isMapOvertaken(!this->commit.map) {}

        Commit commit;
        bool isRecordOvertaken; ///< by a later save of it, or it holds none
        bool isMapOvertaken;
        bool isBegun = false;
        bool isDropped = false;
    };
    /// A file of a commit, encrypted.
    struct Written {
        std::string_view name;
        Manner manner;
        std::string contents;
    };

    void clearInterruptedSaves() const;
    void waitForWrites();
    std::optional<std::string> load(std::string_view name) const;
    /// The JSON text of a file's contents, if they are an encrypted file.
    std::optional<std::string> decryptFile(const std::optional<std::string>& text) const;
    std::optional<std::string> encrypt(std::string_view jsonText) const;
    void post(Commit commit);
    void dropOvertaken(const Commit& later);
    /// These run on the writing thread.
    std::vector<Message> write(const Commit& commit);
    std::optional<Message> prepareMap(const Commit& commit, std::optional<SavedMap>& map,
                                      std::vector<Written>& written) const;
    /// The failure, if any.
    std::optional<Message> commitFiles(const std::vector<Written>& written) const;
    void deliverMessages();
    /// Unless saving is off, these keep the file, and say so or why not; the player is told of the file
    /// kept, and of a save that cannot be made until it is.
    void setAside(std::string_view name, std::string_view tag, std::optional<KeptFile> told);
    /// The map told of, if any, as kept.
    void setCityAside(const std::optional<KeptFile>& mapTold);
    void keepNumbersOutOfRange(std::string_view name);
    void keep(Keep keep);

    const engine::Files& files;
    engine::Workers& writer;
    RunState& run;
    const engine::Log& log;
    const SaveCipher cipher;
    engine::Scope scope;
    OwnMapSource* ownMap = nullptr;
    SaveReports reports;
    KeptCopies keeps;
    /// The map file as the last map was read from it, until a copy of it is kept.
    std::optional<std::string> mapFileRead;

    /// The saves that the writer may not have begun. A save that later ones overtake, for each of its files,
    /// is dropped before it begins. Only the game's thread changes the list; the entries are shared with the
    /// writer, under the mutex.
    std::mutex queueMutex;
    std::vector<std::shared_ptr<Queued>> queue;
    /// What the map file holds, as far as this run has written it. Only the writing thread touches it, or
    /// another while no save is under way.
    std::optional<SavedMap> mapOnDisk;
    /// The map in place is another city's than the one played, until this run saves one. Touched as
    /// `mapOnDisk` is.
    bool isMapInPlaceAnothers = false;
    std::size_t undelivered = 0; ///< saves whose outcome has not been taken in yet
    engine::Task delivery;
    std::mutex messagesMutex;
    std::vector<std::vector<Message>> messages; ///< the outcomes of a save, none for one that was dropped
};

/// While it lives, the record is saved with the map of the source.
class OwnMapLink {
public:
    OwnMapLink(SaveFiles& saveFiles, OwnMapSource& source) : saveFiles(saveFiles) {
        saveFiles.followOwnMap(&source);
    }
    ~OwnMapLink() { saveFiles.followOwnMap(nullptr); }
    OwnMapLink(const OwnMapLink&) = delete;
    OwnMapLink& operator=(const OwnMapLink&) = delete;

private:
    SaveFiles& saveFiles;
};

} // namespace plotmere
