#include "engine/core/file_lock.hpp"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <unistd.h>
#include <utility>

namespace engine {

FileLock::FileLock(const std::string& path) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), failure);
    if (failure)
        return;
    // Only read, so that a file which this user may not write can still be locked. Never waits on a pipe
    // that has taken the name, and never passes to a program that the game starts.
    descriptor = ::open(path.c_str(), O_RDONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0600);
    if (descriptor < 0) {
        failure = {errno, std::generic_category()};
        return;
    }
    // A lock of the open file, so that the system ends it with the last descriptor of the file.
    while (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR)
            continue;
        failure = {errno, std::generic_category()};
        ::close(std::exchange(descriptor, -1));
        return;
    }
}

FileLock::~FileLock() {
    if (descriptor >= 0)
        ::close(descriptor);
}

} // namespace engine
