#pragma once

#include <string_view>

namespace plotmere {

/// What the save files let the player read; by itself it stays silent.
class SaveNotices {
public:
    virtual ~SaveNotices() = default;

    /// The saves have begun to fail: the first of the run did, or one did after one that reached the disk.
    /// The reason is the system's, in its own words.
    virtual void saveFailed(std::string_view /*reason*/) {}
};

} // namespace plotmere
