#pragma once

#include <string>
#include <system_error>

namespace engine {

/// An exclusive advisory lock on a file, held for the life of the object and let go by the system when the
/// process ends, however it ends. It belongs to the open file rather than to the process, so two locks of one
/// file conflict in one process too. The file's presence means nothing: it stays when the lock is let go.
class FileLock {
public:
    /// Tries once, without waiting. Makes the file, and the folders above it, when they are missing.
    explicit FileLock(const std::string& path);
    /// Tries once, without waiting, through a descriptor that this process inherited, as one opened for it
    /// by the program that started it, which may have taken the lock already. The descriptor is kept from
    /// the programs that this one starts at once; it is adopted only when it is of the file at `path`
    /// (by device and inode), and otherwise left alone with `std::errc::bad_file_descriptor`.
    FileLock(const std::string& path, int inherited);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool isHeld() const { return descriptor >= 0; }
    /// Another lock of the file, in this process or another, holds it.
    bool isHeldElsewhere() const { return failure == std::errc::operation_would_block; }
    /// Why the lock could not be taken; nothing while it is held.
    std::error_code error() const { return failure; }

private:
    void lockOnce();

    int descriptor = -1;
    std::error_code failure;
};

} // namespace engine
