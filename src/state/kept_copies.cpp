/*
 * Sets save files aside under numbered names, either by moving the file or by writing given bytes
 * beside it. keep() and makeOwed() both go through make(), which gets its target name from
 * keptName() and reports success or failure as a message. A failed keep goes into the owed list,
 * which the mutex guards, and leaves it only once a later try succeeds.
 */
#include "state/kept_copies.hpp"

#include "engine/core/files.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace plotmere {
namespace {

constexpr auto documents = engine::Folder::documents;

std::string reasonOf(std::error_code error) {
    return error ? error.message() : "unknown";
}

} // namespace

// The first try runs without the lock; only a failure takes it, to queue the keep with its bytes
// for makeOwed().
std::optional<SaveMessage> KeptCopies::keep(Keep keep) {
    std::optional<SaveMessage> said = make(keep);
    if (said && said->kind == SaveMessage::Kind::failure) {
        const std::scoped_lock lock(owedMutex);
        owed.push_back(std::move(keep));
    }
    return said;
}

// Keeps for files outside the replaced list are passed over and stay owed. The lock is held
// through the file work, so keep() and isOwed() may wait on it.
std::vector<SaveMessage> KeptCopies::makeOwed(std::span<const std::string> replaced) {
    std::vector<SaveMessage> said;
    const std::scoped_lock lock(owedMutex);
    for (auto keep = owed.begin(); keep != owed.end();) {
        if (std::ranges::find(replaced, keep->name) == replaced.end()) {
            ++keep;
            continue;
        }
        std::optional<SaveMessage> message = make(*keep);
        const bool isMade = !message || message->kind != SaveMessage::Kind::failure;
        if (message)
            said.push_back(std::move(*message));
        // The failed keep and those after it stay owed. Messages of keeps already made are
        // returned too, with the failure last.
        if (!isMade)
            return said;
        keep = owed.erase(keep);
    }
    return said;
}

bool KeptCopies::isOwed() const {
    const std::scoped_lock lock(owedMutex);
    return !owed.empty();
}

std::optional<std::string> KeptCopies::lastKept(std::string_view name, std::string_view tag) const {
    const std::string prefix = fmt::format("{}.{}-", name, tag);
    std::optional<std::string> last;
    int lastNumber = 0;
    for (std::string& file : files.names(documents)) {
        if (!file.starts_with(prefix))
            continue;
        const std::string_view digits = std::string_view(file).substr(prefix.size());
        int number = 0;
        const auto [end, failure] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
        // The whole rest of the name must be a number that fits an int, so
        // "config.unreadable-2.old" is passed over. Comparing as numbers puts 10 above 9, which
        // comparing as text would not.
        if (failure == std::errc() && end == digits.data() + digits.size() && number > lastNumber) {
            lastNumber = number;
            last = std::move(file);
        }
    }
    return last;
}

std::optional<SaveMessage> KeptCopies::make(Keep& keep) const {
    if (!keep.copy && !files.exists(documents, keep.name))
        return std::nullopt;
    // A file moved aside again, as one put back by hand, is found kept as well as a copy is.
    const std::optional<std::string> bytes = keep.copy ? keep.copy : files.read(documents, keep.name);
    bool isKeptAlready = false;
    const std::string keptAs = keptName(keep, bytes, isKeptAlready);
    std::error_code error;
    // Bytes that are kept already need no write. A file to be moved is removed in that case, since
    // its twin holds the same content.
    if (!isKeptAlready)
        error = keep.copy ? files.write(documents, keptAs, *keep.copy)
                          : files.rename(documents, keep.name, keptAs);
    else if (!keep.copy)
        files.remove(documents, keep.name);
    if (error)
        return SaveMessage{.text =
                               fmt::format("warning: {}; {} cannot be kept - {}; \"{}\" is not saved over "
                                           "until it is",
                                           keep.loss, keep.subject, reasonOf(error), keep.name),
                           .kind = SaveMessage::Kind::failure,
                           .reason = reasonOf(error)};

    SaveMessage said{.text = fmt::format("{}; {} is kept {}as \"{}\"", keep.loss, keep.subject,
                                         isKeptAlready ? "already " : "", keptAs),
                     .kind = SaveMessage::Kind::notice};
    if (keep.told) {
        said.kept = keep.told;
        said.kept->keptAs = keptAs;
    }
    return said;
}

std::string KeptCopies::keptName(const Keep& keep, const std::optional<std::string>& bytes,
                                 bool& isKeptAlready) const {
    // If number 1 holds other bytes and number 2 the same ones, 2 is returned as already kept; if
    // neither matches and 3 is free, 3 is returned. The search ends at the first gap, so a match
    // beyond it isn't found.
    for (int number = 1;; ++number) {
        std::string name = fmt::format("{}.{}-{}", keep.name, keep.tag, number);
        if (!files.exists(documents, name))
            return name;
        // Without the check on bytes, a source and a kept file that both failed to read would
        // compare equal, and make() would then remove the source.
        if (bytes && files.read(documents, name) == bytes) {
            isKeptAlready = true;
            return name;
        }
    }
}

} // namespace plotmere
