#pragma once

#include "state/saved_map.hpp"

#include <functional>

namespace plotmere {

/// Makes the records of a map, on the writing thread, from a copy taken when it was made.
using MapRecords = std::function<SavedMap()>;

/// The own city's map as it stands, for the record to be saved with: a record on the disk may count no change
/// that the map beside it lacks.
class OwnMapSource {
public:
    virtual ~OwnMapSource() = default;

    /// Empty while no own map is loaded, and the record then goes alone.
    virtual MapRecords takeOwnMap() = 0;
    /// True while unconfirmed edits are on the map: a record asked for meanwhile is not saved, and the source
    /// has it saved again once they are settled.
    virtual bool holdsRecord() = 0;
    /// A save that has taken its record and map, and waits for some frames before it writes them, asks for
    /// them to be written now: the game may stop, or the map stop being the own one, before those frames.
    virtual void saveWaitingNow() = 0;
};

} // namespace plotmere
