#pragma once

#include <string>
#include <string_view>

namespace plotmere {

/// A save file that was kept under another name rather than lost, for the player to find.
struct KeptFile {
    enum class Holding { record, map };
    enum class Cause {
        unreadable,        ///< nothing of it could be read, and it was moved aside
        numbersOutOfRange, ///< read but for some numbers, and copied
        tilesLost,         ///< a map read without some of its tiles, and copied
        withoutRecord,     ///< a map whose record could not be read, moved aside for the city played instead
    };
    /// What plays in place of a map kept for want of its record.
    enum class InPlace { newCity, serversCity };

    Holding holding = Holding::record;
    Cause cause = Cause::unreadable;
    int tilesLost = 0;
    InPlace inPlace = InPlace::newCity; ///< of a map kept for want of its record
    std::string keptAs;                 ///< the name in the documents folder
};

/// What the save files let the player read; by itself it stays silent.
class SaveNotices {
public:
    virtual ~SaveNotices() = default;

    /// The saves have begun to fail: the first of the run did, or one did after one that reached the disk.
    /// The reason is the system's, in its own words.
    virtual void saveFailed(std::string_view /*reason*/) {}
    /// A save has reached the disk after the failure last told.
    virtual void savedAgain() {}
    /// Told once for each file kept, as it is kept, or found kept already when it is read again.
    virtual void fileKept(const KeptFile& /*file*/) {}
};

} // namespace plotmere
