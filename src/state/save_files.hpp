#pragma once

#include "engine/core/scope.hpp"
#include "state/cipher.hpp"
#include "state/saved_map.hpp"
#include "state/saved_record.hpp"

#include <array>
#include <atomic>
#include <mutex>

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
/// A file is only ever replaced by a whole new one, and one that cannot be read is moved aside rather than
/// overwritten. Failures are printed, never raised. While `customerDebug` is set nothing new is written.
///
/// Saves are encrypted and written on a thread of their own, one after another in the order asked for, so
/// that a frame never waits for the disk. Of two saves of a file the later stands; one that a later save of
/// its file overtakes in the queue is dropped unwritten. Reading a file, and `finishWrites`, wait for every
/// save asked for before.
class SaveFiles {
public:
    static constexpr std::string_view recordFile = "config";
    static constexpr std::string_view mapFile = "data";

    /// The writer runs the saves. It must have one thread, so that they are written in order, and it must
    /// outlive this object, which waits for it when it goes.
    SaveFiles(const engine::Files& files, engine::Workers& writer, engine::Scheduler& scheduler,
              const Settings& settings, RunState& run, DataServer& dataServer, const engine::Log& log);
    ~SaveFiles();
    SaveFiles(const SaveFiles&) = delete;
    SaveFiles& operator=(const SaveFiles&) = delete;

    std::optional<SavedRecord> loadRecord();
    std::optional<SavedMap> loadMap();

    void saveRecord(std::string savedGameStats);
    /// The periodic save. Its messages are printed only.
    void save(SavedMap map);
    /// A failure of this one is also reported to the data server.
    void saveImmediate(SavedMap map);
    /// The same for a map that `take` makes on the writing thread, from nothing but what it holds itself.
    void saveImmediate(std::function<SavedMap()> take);

    /// Returns once every save asked for so far has reached the disk, or failed, and its messages are out.
    /// For the moments after which the game may be stopped without warning, or the files are touched.
    void finishWrites();

    /// Clears the way for another city; this one stays in the folder under other names.
    void retireCity();

private:
    /// The periodic save and the one at once word their outcomes differently, and only the latter reports
    /// its failures to the data server.
    enum class Manner { staged, immediate };
    struct Message {
        std::string text;
        bool isReported = false; ///< sent to the data server as well as printed
    };

    std::optional<std::string> load(std::string_view name) const;
    std::optional<std::string> encrypt(std::string_view jsonText) const;
    void post(std::string_view name, Manner manner, std::function<std::string()> jsonText);
    /// These two run on the writing thread.
    Message write(std::string_view name, Manner manner, const std::function<std::string()>& jsonText) const;
    Message writeFile(std::string_view name, Manner manner, std::string_view jsonText) const;
    void deliverMessages();
    void setAside(std::string_view name, std::string_view reason);
    void warn(const std::string& text);

    const engine::Files& files;
    engine::Workers& writer;
    RunState& run;
    DataServer& dataServer;
    const engine::Log& log;
    const SaveCipher cipher;
    engine::Scope scope;

    /// By file, the number of its latest save; a save that finds a higher one is dropped.
    std::array<std::atomic<std::uint64_t>, 2> latestSave{};
    std::uint64_t savesAskedFor = 0;
    std::size_t undelivered = 0; ///< saves whose outcome has not been taken in yet
    engine::Task delivery;
    std::mutex messagesMutex;
    std::vector<std::optional<Message>> messages; ///< an outcome a save, empty for one that was dropped
};

} // namespace plotmere
