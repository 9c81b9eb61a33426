#pragma once

#include "state/wire_text.hpp"

namespace plotmere {

struct GameStats;

/// The body of an upload. Small and empty cities send their summary only; the others their record and map
/// too, which are most of it.
struct UploadForm {
    Form summary;
    bool hasWholeCity = false;

    /// The summary as it stands, or with the record and the map added.
    std::string body(std::string_view savedGameStats, std::string_view encodedMap) &&;
};

/// Reads the summary from the game's state, which it may only be read from on the game's thread.
UploadForm uploadForm(const GameStats& gameStats, std::string_view deviceID, std::string_view storeName);

} // namespace plotmere
