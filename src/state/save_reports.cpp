/*
 * Prints each message as it comes and passes kept files and failures on to the listener, or holds
 * them until `tellTo` brings one. `isFailing` marks a run of failures: the first failure sets it,
 * and a delivered save that fails nothing and owes no copy clears it. What is held moves out of
 * its store as it is told.
 */
#include "state/save_reports.hpp"

#include "engine/core/log.hpp"
#include "state/data_server.hpp"

#include <algorithm>
#include <utility>

namespace plotmere {

void SaveReports::tellTo(SaveNotices* newListener) {
    listener = newListener;
    if (!listener)
        return;
    // The list is taken out whole before the first call, so the next listener is not told of the
    // same files again.
    for (const KeptFile& kept : std::exchange(untoldKept, {}))
        listener->fileKept(kept);
    if (untoldFailure) {
        isFailureTold = true;
        listener->saveFailed(*std::exchange(untoldFailure, std::nullopt));
    }
}

void SaveReports::deliver(std::span<const SaveMessage> outcome, bool isOwed) {
    for (const SaveMessage& message : outcome)
        say(message);
    const auto failure = std::ranges::find(outcome, SaveMessage::Kind::failure, &SaveMessage::kind);
    if (failure != outcome.end())
        return tellFailure(failure->reason);
    // The order matters: for a dropped save or an owed copy the test stops before the exchange,
    // and the run of failures stays open.
    if (outcome.empty() || isOwed || !std::exchange(isFailing, false))
        return;
    failingReason.reset();
    untoldFailure.reset();
    if (std::exchange(isFailureTold, false) && listener)
        listener->savedAgain();
}

void SaveReports::deliver(const SaveMessage& message) {
    say(message);
    if (message.kind == SaveMessage::Kind::failure)
        tellFailure(message.reason);
}

void SaveReports::playsInPlaceOfKeptMap(KeptFile::InPlace city) {
    inPlaceOfKeptMap = city;
    for (KeptFile& kept : std::exchange(keptUntilInPlace, {})) {
        kept.inPlace = city;
        tell(kept);
    }
}

void SaveReports::tellFailure(std::string reason) {
    // Renewed at every failure, while `untoldFailure` keeps the reason of the first: a late
    // listener may hear an older reason than `failure()` gives.
    failingReason = reason;
    if (std::exchange(isFailing, true))
        return;
    if (!listener) {
        untoldFailure = std::move(reason);
        return;
    }
    isFailureTold = true;
    listener->saveFailed(reason);
}

// A failure is a fault of the machine, and is printed even while printing is off.
void SaveReports::say(const SaveMessage& message) {
    switch (message.kind) {
    case SaveMessage::Kind::done: log.print("{}", message.text); break;
    case SaveMessage::Kind::notice: log.warn(message.text); break;
    case SaveMessage::Kind::failure:
        log.warn(message.text);
        dataServer.logEvent(message.text);
        break;
    }
    if (!message.kept)
        return;
    KeptFile kept = *message.kept;
    if (kept.cause == KeptFile::Cause::withoutRecord) {
        if (!inPlaceOfKeptMap)
            return keptUntilInPlace.push_back(std::move(kept));
        kept.inPlace = *inPlaceOfKeptMap;
    }
    tell(kept);
}

void SaveReports::tell(const KeptFile& kept) {
    if (listener)
        listener->fileKept(kept);
    else
        untoldKept.push_back(kept);
}

} // namespace plotmere
