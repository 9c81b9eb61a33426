#pragma once

#include <ctime>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace plotmere {

class Catalogue;
class Language;
struct BuildingHistoryEntry;
struct BuildingSpec;
struct LoggedMessage;

namespace advisor {

/// The texts are translated.
struct HistoryRow {
    std::string message;
    /// Empty for a message from an earlier run.
    std::string age;
    /// A line above the row.
    bool hasDivider = false;

    // For the building history only.
    const BuildingSpec* picture = nullptr;
    /// None for a removal.
    std::optional<std::string> cost;
    bool isDeletion = false;
    bool isTappable = false;
};

/// The advisor's messages, newest first. `now` is the device's time.
std::vector<HistoryRow> activityRows(std::span<const LoggedMessage> log, double now,
                                     const Language& language);

/// The server's record of builds and removals, less entries that name no building of the catalogue or have
/// no proper date. `now` is the player's calendar.
std::vector<HistoryRow> buildingHistoryRows(std::span<const BuildingHistoryEntry> entries, const std::tm& now,
                                            const Catalogue& catalogue, const Language& language);

} // namespace advisor

} // namespace plotmere
