#pragma once

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace plotmere {

struct GameStats;

/// What a save says beside the fields of the record.
struct RecordStamp {
    std::string deviceID;
    std::string device; ///< The model that saves.
    std::string country;
    std::string language;
    std::string lastDailyBonus, currentGameTime; ///< As dates.
};

/// The JSON text that goes into the file "config" and to the data server.
std::string encodeRecord(const GameStats& gameStats, const RecordStamp& stamp);

/// A record as it was read from the file or the data server. Any of its fields may be missing.
class SavedRecord {
public:
    /// Nothing unless the text is a JSON object.
    static std::optional<SavedRecord> decode(std::string_view jsonText);

    std::optional<std::string> deviceID() const;
    std::optional<std::string> language() const;
    std::optional<double> xp() const;
    std::optional<double> level() const;
    std::optional<double> currentVersion() const;
    std::string device() const;
    std::string currentGameTime() const;
    /// Some number was beyond what a double holds, and its field is read as though it were missing, or as
    /// the end of its range.
    bool hasNumbersOutOfRange() const;

    /// Sets every saved field, to its default where this record lacks it. `deviceTime` is the device's clock.
    void restoreInto(GameStats& gameStats, double deviceTime) const;

private:
    explicit SavedRecord(std::shared_ptr<const nlohmann::json> object) : object(std::move(object)) {}

    std::shared_ptr<const nlohmann::json> object;
};

} // namespace plotmere
