/*
 * Keeps the server's plain files in one folder: it appends codes to the outbox, picks the notices
 * that are current and reads the games files. Files are read afresh on each call, so edits show
 * without a restart.
 */
#include "server/site_files.hpp"

#include "engine/core/files.hpp"

#include <fmt/chrono.h>
#include <nlohmann/json.hpp>

#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace server {
namespace {

using nlohmann::json;

/// In this form, comparing texts compares times.
std::string nowInUtc() {
    return fmt::format("{:%Y-%m-%d %H:%M:%S}", fmt::gmtime(std::time(nullptr)));
}

} // namespace

void SiteFiles::postCode(std::string_view email, std::string_view code) const {
    constexpr mode_t userOnly = S_IRUSR | S_IWUSR;
    const std::string line = fmt::format("{}\t{}\t{}\n", nowInUtc(), email, code);
    // `O_NOFOLLOW` makes the open fail if the outbox is a symbolic link.
    const int file = ::open((folder / "outbox.txt").c_str(),
                            O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_CLOEXEC, userOnly);
    if (file < 0)
        throw std::system_error(errno, std::generic_category(), "cannot open the outbox");
    // The mode given to `open` counts only for a new file, so `fchmod` also narrows an existing
    // one before the code is written. A partial write counts as a failure.
    const bool written =
        ::fchmod(file, userOnly) == 0 && ::write(file, line.data(), line.size()) == std::ssize(line);
    ::close(file);
    if (!written)
        throw std::runtime_error("cannot write to the outbox");
}

json SiteFiles::notices(std::string_view language) const {
    const std::string now = nowInUtc();
    json current = json::array();
    // A missing file means no notices, but malformed JSON throws.
    for (const json& notice : json::parse(engine::readFile(folder / "notices.json").value_or("[]"))) {
        const std::string lan = notice.value("lan", "");
        const std::string expiry = notice.value("expirydate", "");
        const bool begun = notice.value("notificationdate", "") <= now;
        // The start is inclusive and the end exclusive. An expiry of just "2030-01-01" sorts
        // before "2030-01-01 00:00:00", so that notice ends as the day begins in UTC.
        if ((lan.empty() || lan == language) && begun && (expiry.empty() || now < expiry))
            current.push_back(notice);
    }
    return current;
}

std::optional<std::string> SiteFiles::gamesFile(const std::string& name) const {
    // Expects a bare file name; the routes pass only names that `isGamesFileName` accepts.
    std::optional<std::string> contents = engine::readFile(folder / "games" / name);
    if (!contents && name == "games.json")
        return R"([{"name":"Plotmere","graphic":"plotmere","google":"","ios":"","amazon":""}])";
    return contents;
}

} // namespace server
