#pragma once

#include "engine/core/signal.hpp"

#include <string>
#include <sys/types.h>
#include <vector>

namespace engine {

/// Opens addresses with the desktop's own opener, `xdg-open`, found on the path, and tells each that it could
/// not open: at once when the opener cannot be started, or when it ends in failure soon after.
class SystemOpener {
public:
    /// An opener still running after this long is taken to have shown the page: without a desktop of its own
    /// to hand the page to, it runs the browser itself, until the browser ends.
    static constexpr Millis patience = 10s;

    SystemOpener(Scheduler& scheduler, const Signal<void(const std::string&)>& unopened)
        : unopened(unopened), scope(scheduler) {}
    ~SystemOpener();
    SystemOpener(const SystemOpener&) = delete;
    SystemOpener& operator=(const SystemOpener&) = delete;

    /// False when the opener could not be started.
    bool open(const std::string& url);

private:
    struct Opening {
        pid_t opener;
        std::string url;
        Millis since;
    };

    void watch();

    const Signal<void(const std::string&)>& unopened;
    std::vector<Opening> openings;
    Task watching;
    Scope scope;
};

} // namespace engine
