#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Files;
}

namespace plotmere {

/// What differs between one distribution of the game and another. An empty address means there is none.
struct Settings {
    std::string dataServerBaseUrl;
    std::string gamesListUrl;
    /// The pages for the player to read: web addresses, or file:// ones of pages that the game ships.
    std::string privacyPolicyUrl;
    std::string supportPageUrl;
    std::string helpPageUrl;
    std::string faqPageUrl;
    std::string changeLogUrl;

    std::string packageId;
    std::string appStoreId;
    /// The save files' key is derived from it. Never printed.
    std::string savePassPhrase;
    /// Devices on which a release build keeps printing.
    std::vector<std::string> developerDeviceIds;

    /// Lays a JSON object over these settings. A page named by a file among the resources of `files` is
    /// given the address of that file. Throws with a line that names `source` and the fault.
    void apply(std::string_view json, std::string_view source, const engine::Files& files);
};

/// The shipped settings, with each of `overrideFiles` laid over them in turn.
Settings loadSettings(const engine::Files& files, const std::vector<std::string>& overrideFiles = {});

} // namespace plotmere
