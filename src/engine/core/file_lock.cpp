#include "engine/core/file_lock.hpp"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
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
    lockOnce();
}

FileLock::FileLock(const std::string& path, int inherited) {
    if (::fcntl(inherited, F_SETFD, FD_CLOEXEC) != 0) {
        failure = {errno, std::generic_category()};
        return;
    }
    struct stat named {};
    struct stat handed {};
    if (::stat(path.c_str(), &named) != 0 || ::fstat(inherited, &handed) != 0 ||
        named.st_dev != handed.st_dev || named.st_ino != handed.st_ino) {
        failure = std::make_error_code(std::errc::bad_file_descriptor);
        return;
    }
    descriptor = inherited;
    lockOnce();
}

void FileLock::lockOnce() {
    // A lock of the open file, so that the system ends it with the last descriptor of the file. One that
    // this open file already holds is taken again at once.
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
