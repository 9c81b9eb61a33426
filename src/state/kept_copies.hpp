#pragma once

#include "state/save_reports.hpp"

#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {
class Files;
}

namespace plotmere {

/// What a start keeps of a save file rather than lose it, and why.
struct Keep {
    std::string name;     ///< of the file in the documents folder
    std::string_view tag; ///< of the cause, in the kept file's name
    /// For the log: what was lost, and how the kept file is spoken of after it.
    std::string loss;
    std::string_view subject = "it";
    /// The bytes to keep beside the file; none to move the file itself aside.
    std::optional<std::string> copy;
    /// What the player hears once it is kept; none for nothing.
    std::optional<KeptFile> told;
};

/// The save files' copies of what they could not read whole. A file that cannot be read is moved aside; a
/// file read only in part is copied, since what was read plays on under its name. The kept file is named
/// after the file, the cause and the first free number, as "config.unreadable-1"; a file that is kept
/// already, byte for byte, is not kept again (and one to be moved is then removed).
///
/// A keep that cannot be made is owed, and no save may replace the file before it exists: it is tried
/// again before each save that would replace that file or its draft, and the save fails for as long as it
/// cannot be made. The game's thread asks for keeps, the writing thread makes those owed.
class KeptCopies {
public:
    explicit KeptCopies(const engine::Files& files) : files(files) {}

    /// What is said of it: nothing for a file that is not there to move.
    std::optional<SaveMessage> keep(Keep keep);
    /// Before a save replaces these files: makes the keeps that they owe, and says so. Ends with a failure
    /// when one cannot be made, which the save must not pass.
    std::vector<SaveMessage> makeOwed(std::span<const std::string> replaced);
    bool isOwed() const;
    /// The file kept of that name for that cause with the highest number, which is the latest kept unless
    /// some were removed since; none when there is none.
    std::optional<std::string> lastKept(std::string_view name, std::string_view tag) const;

private:
    std::optional<SaveMessage> make(Keep& keep) const;
    /// The first free name for it, or that of a copy of the same bytes, which is then kept already.
    std::string keptName(const Keep& keep, const std::optional<std::string>& bytes,
                         bool& isKeptAlready) const;

    const engine::Files& files;
    mutable std::mutex owedMutex;
    std::vector<Keep> owed;
};

} // namespace plotmere
