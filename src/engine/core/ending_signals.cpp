#include "engine/core/ending_signals.hpp"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>
#include <utility>

namespace engine {
namespace {

// A signal belongs to the whole process, and so does what it counts; only the handler changes the count.
std::atomic<int> received{0};
static_assert(std::atomic<int>::is_always_lock_free, "the handler may use only a lock-free counter");
/// Made readable by each ending signal, for a wait on input; -1 until the handler is installed.
int wakeReader = -1;
int wakeWriter = -1;

extern "C" void countEnding(int) {
    const int savedErrno = errno;
    received.fetch_add(1, std::memory_order_relaxed);
    // A full pipe has woken its reader already.
    if (wakeWriter >= 0) {
        [[maybe_unused]] const ssize_t written = ::write(wakeWriter, "!", 1);
    }
    errno = savedErrno;
}

} // namespace

void catchEndingSignals() {
    if (wakeReader >= 0)
        return;
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) == 0) {
        wakeReader = ends[0];
        wakeWriter = ends[1];
    }
    struct sigaction action {};
    action.sa_handler = countEnding;
    sigemptyset(&action.sa_mask);
    // What the signal interrupts carries on, as the game does until its loop has seen the count.
    action.sa_flags = SA_RESTART;
    // A terminal that closes takes with it the reader of a pipe that the game prints to (`game | tee log`):
    // the printing then fails quietly rather than end the game before its save.
    ::signal(SIGPIPE, SIG_IGN);
    // One that the program was started ignoring, as under nohup or in the background, stays ignored.
    for (const int ending : {SIGINT, SIGTERM, SIGHUP})
        if (struct sigaction before{};
            ::sigaction(ending, nullptr, &before) == 0 && before.sa_handler != SIG_IGN)
            ::sigaction(ending, &action, nullptr);
}

int endingSignalsReceived() {
    return received.load(std::memory_order_relaxed);
}

std::optional<std::string> LineInput::next() {
    for (;;) {
        if (endingSignalsReceived() > 0)
            return std::nullopt;
        if (const std::size_t end = buffered.find('\n'); end != std::string::npos) {
            std::string line = buffered.substr(0, end);
            buffered.erase(0, end + 1);
            return line;
        }
        if (isAtEnd)
            return buffered.empty() ? std::nullopt : std::optional(std::exchange(buffered, {}));

        pollfd waits[] = {{descriptor, POLLIN, 0}, {wakeReader, POLLIN, 0}};
        if (::poll(waits, 2, -1) < 0 && errno != EINTR)
            return std::nullopt;
        if (waits[0].revents == 0)
            continue;
        char block[1 << 12];
        const ssize_t count = ::read(descriptor, block, sizeof block);
        if (count > 0)
            buffered.append(block, static_cast<std::size_t>(count));
        else if (count == 0 || (errno != EINTR && errno != EAGAIN))
            isAtEnd = true;
    }
}

} // namespace engine
