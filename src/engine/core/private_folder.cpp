#include "engine/core/private_folder.hpp"

#include "engine/core/files.hpp"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace engine {
namespace {

/// The game's own, so that no folder of another program's, nor one that the user named, is taken for a
/// game's.
constexpr std::string_view prefix = "plotmere-";
/// The letters and digits with which `mkdtemp` ends the name.
constexpr std::size_t codeLength = 6;
/// Folders nested deeper are left in place rather than all held open at once; a game makes none.
constexpr int deepest = 32;
/// Each attempt but the last lost its folder to another process that cleared it before it was held.
constexpr int attempts = 100;
/// Opens a folder itself, never a link in its place, nor anything that could block the opening.
constexpr int folderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;

/// As `mkdtemp` makes a folder, and as the game leaves it.
constexpr mode_t privateMode = S_IFDIR | S_IRWXU;

/// `TMPDIR`, or else the system's.
std::string temporaryFolder() {
    const char* const named = std::getenv("TMPDIR");
    return named && *named ? named : "/tmp";
}

bool isPrivateFolderName(std::string_view name) {
    return name.size() == prefix.size() + codeLength && name.starts_with(prefix) &&
           std::all_of(name.begin() + prefix.size(), name.end(),
                       [](unsigned char letter) { return std::isalnum(letter) != 0; });
}

std::vector<std::string> namesIn(int folder) {
    std::vector<std::string> names;
    // A descriptor of its own, so that the listing starts at the first entry and closes with it.
    const int listed = ::openat(folder, ".", folderFlags);
    if (listed < 0)
        return names;
    DIR* listing = ::fdopendir(listed);
    if (!listing) {
        ::close(listed);
        return names;
    }
    while (const dirent* entry = ::readdir(listing))
        if (const std::string_view name = entry->d_name; name != "." && name != "..")
            names.emplace_back(name);
    ::closedir(listing);
    return names;
}

/// Removes all that the open folder holds. A link is removed as a link, so that nothing outside is touched.
void empty(int folder, int depth) {
    for (const std::string& name : namesIn(folder)) {
        if (::unlinkat(folder, name.c_str(), 0) == 0 || (errno != EISDIR && errno != EPERM) ||
            depth == deepest)
            continue;
        const int inner = ::openat(folder, name.c_str(), folderFlags);
        if (inner < 0)
            continue;
        empty(inner, depth + 1);
        ::close(inner);
        ::unlinkat(folder, name.c_str(), AT_REMOVEDIR);
    }
}

/// Tries once, without waiting, for the lock of the open folder.
std::error_code lock(int folder) {
    while (::flock(folder, LOCK_EX | LOCK_NB) != 0)
        if (errno != EINTR)
            return {errno, std::generic_category()};
    return {};
}

/// Whether the open folder is still the one of that name: one cleared and made again under it is not.
bool isStillNamed(int folder, int parent, const std::string& name) {
    struct stat opened {};
    struct stat named {};
    return ::fstat(folder, &opened) == 0 &&
           ::fstatat(parent, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
           opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

} // namespace

PrivateFolder::PrivateFolder(StepWatch* watch) {
    const std::string temporary = temporaryFolder();
    const std::string pattern = temporary + "/" + std::string(prefix) + "XXXXXX";
    for (int attempt = 1; descriptor < 0; ++attempt) {
        std::string made = pattern;
        if (!::mkdtemp(made.data()))
            throw std::system_error(errno, std::generic_category(), "cannot make a folder in " + temporary);
        if (watch)
            watch->reached(made);
        // Another game that clears left folders may take this one before its lock, and then removes it. Once
        // the lock is held, no other takes it, and the folder under the name is known to be this one.
        const int opened = ::open(made.c_str(), folderFlags);
        if (opened < 0 && errno != ENOENT) {
            const int reason = errno;
            ::rmdir(made.c_str());
            throw std::system_error(reason, std::generic_category(),
                                    "cannot open the temporary folder " + made);
        }
        const std::error_code locked = opened >= 0 ? lock(opened) : std::error_code{};
        // On a file system without locks no other game can take the folder either.
        if (opened >= 0 && locked != std::errc::operation_would_block &&
            isStillNamed(opened, AT_FDCWD, made)) {
            descriptor = opened;
            location = std::move(made);
        } else {
            if (opened >= 0)
                ::close(opened);
            if (attempt == attempts)
                throw std::system_error(std::make_error_code(std::errc::device_or_resource_busy),
                                        "cannot hold a temporary folder");
        }
    }
}

PrivateFolder::~PrivateFolder() {
    empty(descriptor, 0);
    ::rmdir(location.c_str());
    ::close(descriptor);
}

int clearLeftFolders() {
    const int parent = ::open(temporaryFolder().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (parent < 0)
        return 0;
    int cleared = 0;
    for (const std::string& name : namesIn(parent)) {
        if (!isPrivateFolderName(name))
            continue;
        const int folder = ::openat(parent, name.c_str(), folderFlags);
        if (folder < 0)
            continue;
        // Held for the whole removal, so that the game which made the folder, if it is only now starting,
        // cannot take it meanwhile.
        if (struct stat status{}; ::fstat(folder, &status) == 0 && status.st_uid == ::geteuid() &&
                                  status.st_mode == privateMode && !lock(folder) &&
                                  isStillNamed(folder, parent, name)) {
            empty(folder, 0);
            cleared += ::unlinkat(parent, name.c_str(), AT_REMOVEDIR) == 0;
        }
        ::close(folder);
    }
    ::close(parent);
    return cleared;
}

} // namespace engine
