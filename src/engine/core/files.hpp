#pragma once

#include "engine/core/private_folder.hpp"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace engine {

enum class Folder { resources, documents, temporary };

/// Told of each step that a write, a rename or a replacement of files has made durable, so that a test can
/// stop the process between any two of them.
class StepWatch {
public:
    virtual ~StepWatch() = default;
    virtual void reached(std::string_view step) = 0;
};

/// One file of a replacement: its new bytes are written under the name `draft` before they take `name`.
struct Replacement {
    std::string name;
    std::string draft;
    std::string bytes;
};

/// What `finishReplacing` found.
enum class Replacing {
    none,      ///< no whole ledger
    finished,  ///< its drafts are in place and it is gone
    unfinished ///< a rename failed: the ledger and the drafts that it still needs stay for the next attempt
};

struct Finishing {
    Replacing outcome = Replacing::none;
    std::error_code error; ///< why a rename failed, when unfinished
};

/// Where a replacement failed.
struct ReplaceFailure {
    std::error_code error;
    std::size_t file = 0;  ///< the index of the replacement
    bool isRename = false; ///< rather than while it was written
};

/// The files of the game's three folders. A name is relative to its folder; one that would leave the
/// folder names no file.
class Files {
public:
    /// Makes the documents folder if need be, and a private temporary folder that goes with this object, and
    /// clears the private folders that earlier games left. Throws when either folder cannot be made.
    Files(std::string resources, std::string documents);
    Files(const Files&) = delete;
    Files& operator=(const Files&) = delete;

    /// Empty for a name that would leave the folder.
    std::string path(Folder folder, std::string_view name) const;

    bool exists(Folder folder, std::string_view name) const;
    std::optional<std::string> read(Folder folder, std::string_view name) const;

    /// Replaces the file whole or not at all, even if the process dies or the disk is full.
    [[nodiscard]] std::error_code write(Folder folder, std::string_view name, std::string_view bytes) const;
    /// By the return, the file is under its new name on the disk.
    [[nodiscard]] std::error_code rename(Folder folder, std::string_view from, std::string_view to) const;
    /// A missing file is no error.
    void remove(Folder folder, std::string_view name) const;
    /// The names of the files in the folder, in no order.
    std::vector<std::string> names(Folder folder) const;

    /// Replaces the files as one, through their drafts and the small file `ledger` that lists them once they
    /// are all whole. Should the process or the power fail part-way, `finishReplacing` at the next start
    /// leaves either every file new or every file old. By the return, what was done has reached the disk.
    /// On a failure no file has been replaced and no draft is left, unless a rename after the first failed:
    /// the next replacement or start then finishes this one. Until one can, every replacement fails without
    /// touching a file, since it would either undo that one's half or pass off its own as whole, and gives
    /// the reason that its rename still fails.
    [[nodiscard]] std::optional<ReplaceFailure> replaceTogether(Folder folder, std::string_view ledger,
                                                                std::span<const Replacement> files) const;
    /// Puts in place the drafts that a whole ledger lists, and then removes the ledger. Drafts that no whole
    /// ledger lists are not touched: they are the caller's to remove.
    Finishing finishReplacing(Folder folder, std::string_view ledger) const;
    /// The file that holds the newest whole contents of `name`: the draft that a whole ledger still lists for
    /// it, left by a replacement that could not be finished, or else `name` itself. For a moment when no
    /// replacement is under way.
    std::string newestCopy(Folder folder, std::string_view ledger, std::string_view name) const;

    /// None by default. The watch must outlive its use.
    void watchSteps(StepWatch* watch) { stepWatch = watch; }

private:
    void reached(std::string_view step) const {
        if (stepWatch)
            stepWatch->reached(step);
    }

    std::string resources;
    std::string documents;
    PrivateFolder temporary;
    StepWatch* stepWatch = nullptr;
};

std::optional<std::string> readFile(const std::string& path);
/// Writes beside the target, flushes to the disk and renames over it. Only the user can read the result.
[[nodiscard]] std::error_code replaceFile(const std::string& path, std::string_view bytes);

/// The file:// address of the file at the absolute `path`, as a browser takes it: every byte of the path
/// but letters, digits, "/" and "-._~" percent-encoded.
std::string fileAddress(std::string_view path);
/// An address that `fileAddress` could have made: of a file on this machine, with no blank or control byte.
bool isFileAddress(std::string_view url);

} // namespace engine
