#pragma once

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace server {

/// The files that lie beside the database. They are read at every request, so edits show at once.
class SiteFiles {
public:
    explicit SiteFiles(std::filesystem::path folder) : folder(std::move(folder)) {}

    /// Stands in for sending mail: appends a line to "outbox.txt", which only the user can read.
    void postCode(std::string_view email, std::string_view code) const;
    /// The entries of "notices.json" that are current and meant for the language.
    nlohmann::json notices(std::string_view language) const;
    /// A file of the folder "games". Without a list there, the list holds this game alone.
    std::optional<std::string> gamesFile(const std::string& name) const;

private:
    std::filesystem::path folder;
};

} // namespace server
