#pragma once

#include "state/save_notices.hpp"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {
class Log;
}

namespace plotmere {

class DataServer;

/// One line that the save files have to say.
struct SaveMessage {
    enum class Kind {
        done,    ///< printed where the build prints
        notice,  ///< printed in every build
        failure, ///< printed in every build, sent to the data server, and told to the player
    };

    std::string text;
    Kind kind = Kind::done;
    std::string reason;           ///< of a failure, in the system's words
    std::optional<KeptFile> kept; ///< the file that a notice says was kept
};

/// Says what the save files have to say, and tells the player of the files kept and of each run of failed
/// saves: its first failure, and the save that ends it. What comes while nobody listens is held for the next
/// listener; a failure that a save has made good meanwhile goes untold.
class SaveReports {
public:
    SaveReports(const engine::Log& log, DataServer& dataServer) : log(log), dataServer(dataServer) {}

    /// Null for none. It must outlive its use here.
    void tellTo(SaveNotices* listener);

    /// The outcome of one save, in order; an empty one for a save that was dropped unwritten. A save that
    /// fails nothing makes good the failures before it, unless a file that it left alone is still owed a
    /// copy (`isOwed`), which no save may replace before the copy exists.
    void deliver(std::span<const SaveMessage> outcome, bool isOwed);
    /// A message of no save, as of what a start kept.
    void deliver(const SaveMessage& message);
    /// What plays in place of a map kept for want of its record. Such a map is told only once this is known,
    /// since a new city and the one that came back from the data server are told apart; the latest holds.
    void playsInPlaceOfKeptMap(KeptFile::InPlace city);
    /// Saving stops for the run, or cannot go on until a copy is made: the player hears it as a failure.
    void tellFailure(std::string reason);
    /// The reason of the latest failure, from the first of a run until a save reaches the disk; none while
    /// the last save delivered reached it.
    const std::optional<std::string>& failure() const { return failingReason; }

private:
    void say(const SaveMessage& message);
    void tell(const KeptFile& kept);

    const engine::Log& log;
    DataServer& dataServer;
    SaveNotices* listener = nullptr;
    /// Since the last save that reached the disk, or the start; whether a listener heard of it, and else its
    /// reason, for the next.
    bool isFailing = false;
    bool isFailureTold = false;
    std::optional<std::string> failingReason;
    std::optional<std::string> untoldFailure;
    std::vector<KeptFile> untoldKept;
    std::optional<KeptFile::InPlace> inPlaceOfKeptMap;
    std::vector<KeptFile> keptUntilInPlace; ///< maps kept for want of their record, until then
};

} // namespace plotmere
