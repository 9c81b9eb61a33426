#pragma once

#include "engine/core/scope.hpp"
#include "state/cipher.hpp"
#include "state/saved_map.hpp"
#include "state/saved_record.hpp"

namespace engine {
class Files;
class Log;
} // namespace engine

namespace plotmere {

class DataServer;
struct RunState;
struct Settings;

/// The two encrypted files in the documents folder: "config" for the record and "data" for the map.
///
/// A file is only ever replaced by a whole new one, and one that cannot be read is moved aside rather than
/// overwritten. Failures are printed, never raised. While `customerDebug` is set nothing new is written.
class SaveFiles {
public:
    static constexpr std::string_view recordFile = "config";
    static constexpr std::string_view mapFile = "data";

    SaveFiles(const engine::Files& files, engine::Scheduler& scheduler, const Settings& settings,
              RunState& run, DataServer& dataServer, const engine::Log& log);

    std::optional<SavedRecord> loadRecord();
    /// A staged save that is under way is finished first.
    std::optional<SavedMap> loadMap();

    void saveRecord(std::string_view savedGameStats);
    /// Spreads the work over the next four frames. A later save of the map takes its place.
    void save(SavedMap map);
    void saveImmediate(const SavedMap& map);

    /// Clears the way for another city; this one stays in the folder under other names.
    void retireCity();

private:
    enum class Step { encode, encrypt, write, rename };
    struct StagedSave {
        SavedMap map;
        std::string text; ///< The JSON, and then the file's contents.
        Step next = Step::encode;
    };

    std::optional<std::string> load(std::string_view name) const;
    std::optional<std::string> encrypt(std::string_view jsonText) const;
    void saveImmediate(std::string_view name, std::string_view jsonText);
    void advanceStagedSave();
    void setAside(std::string_view name, std::string_view reason);
    void warn(const std::string& text);

    const engine::Files& files;
    RunState& run;
    DataServer& dataServer;
    const engine::Log& log;
    const SaveCipher cipher;
    std::optional<StagedSave> staged;
    engine::Scope scope;
};

} // namespace plotmere
