#include "engine/core/system_opener.hpp"

#include <csignal>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace engine {
namespace {

/// How often the openers under way are looked at.
constexpr Millis lookAgain = 100ms;

/// The opener and what it starts are the desktop's, not the game's: they keep none of the game's descriptors
/// and none of its ignored or blocked signals, and, in a session of their own, outlast a Ctrl-C of the game's
/// terminal.
class SpawnAttributes {
public:
    SpawnAttributes() {
        posix_spawnattr_init(&attributes);
        posix_spawn_file_actions_init(&actions);
        sigset_t none;
        sigemptyset(&none);
        sigset_t all;
        sigfillset(&all);
        posix_spawnattr_setsigmask(&attributes, &none);
        posix_spawnattr_setsigdefault(&attributes, &all);
        posix_spawnattr_setflags(&attributes,
                                 POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSID);
        posix_spawn_file_actions_addclosefrom_np(&actions, 3);
    }
    ~SpawnAttributes() {
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attributes);
    }
    SpawnAttributes(const SpawnAttributes&) = delete;
    SpawnAttributes& operator=(const SpawnAttributes&) = delete;

    posix_spawnattr_t attributes{};
    posix_spawn_file_actions_t actions{};
};

} // namespace

SystemOpener::~SystemOpener() {
    // Reaped now if they have ended; the system reaps the others once the game has ended.
    for (const Opening& opening : openings)
        ::waitpid(opening.opener, nullptr, WNOHANG);
}

bool SystemOpener::open(const std::string& url) {
    static constexpr char program[] = "xdg-open";
    std::string name(program);
    std::string address(url);
    char* const arguments[] = {name.data(), address.data(), nullptr};
    const SpawnAttributes spawning;
    pid_t opener = 0;
    // The spawn answers an opener that is not there, or cannot be run, itself.
    if (::posix_spawnp(&opener, program, &spawning.actions, &spawning.attributes, arguments, environ) != 0)
        return false;
    openings.push_back({opener, url, scope.now()});
    if (!watching.isActive())
        watching = scope.every(lookAgain, [this] { watch(); });
    return true;
}

void SystemOpener::watch() {
    std::vector<std::string> failed;
    std::erase_if(openings, [&](const Opening& opening) {
        int status = 0;
        const pid_t ended = ::waitpid(opening.opener, &status, WNOHANG);
        if (ended == 0)
            return false;
        // One that another has reaped cannot be told.
        const bool hasFailed = ended > 0 && (!WIFEXITED(status) || WEXITSTATUS(status) != 0);
        if (hasFailed && scope.now() - opening.since < patience)
            failed.push_back(opening.url);
        return true;
    });
    if (openings.empty())
        watching.cancel();
    // Last, as a listener may open another page.
    for (const std::string& url : failed)
        unopened.emit(url);
}

} // namespace engine
