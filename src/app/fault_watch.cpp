/*
 * Listens for uncaught errors and low-memory warnings from construction to destruction, and notes
 * them in the record once reporting has been started.
 */
#include "app/fault_watch.hpp"

#include "app/foundation.hpp"
#include "engine/input/input.hpp"
#include "frame/core/build.hpp"

namespace plotmere {

FaultWatch::FaultWatch(Foundation& base) : base(base), scope(base.host.scheduler) {
    base.host.scheduler.setErrorListener(
        [this](const engine::UncaughtError& error) { return onUncaughtError(error); });
    base.host.input.lowMemory.connect(scope, [this] { onLowMemory(); });
}

FaultWatch::~FaultWatch() {
    // The listener captured `this`, so it must be gone before the object is.
    base.host.scheduler.setErrorListener({});
}

bool FaultWatch::onUncaughtError(const engine::UncaughtError& error) {
    if (isReporting)
        base.gameStats.errorCount = base.gameStats.errorCount.value_or(0) + 1;
    if (build::debug)
        return false;
    // Errors count as the same when their first 100 characters match, so messages that differ only
    // in a later number send one report. A debug build has returned by now and leaves `seen`
    // empty.
    if (seen.insert(engine::utf8::substring(error.message, 0, 100)).second && isReporting)
        base.dataServer.logError(error.message + "\n" + error.origin);
    return true;
}

void FaultWatch::onLowMemory() {
    if (!isReporting)
        return;
    base.gameStats.lowMemoryCount = base.gameStats.lowMemoryCount.value_or(0) + 1;
    base.host.log.print("low memory warning");
    base.gameStats.logMessage(base.language.translate("warning: low memory"),
                              static_cast<double>(base.host.clock.unixTime()));
}

} // namespace plotmere
