#include "engine/core/ending_signals.hpp"

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace engine {
namespace {

// A signal belongs to the whole process, and so does what it counts; only the handler changes the count.
std::atomic<int> received{0};
static_assert(std::atomic<int>::is_always_lock_free, "the handler may use only a lock-free counter");

/// The pipes of the alarms. A pipe is made for its place the first time that an alarm takes it and is never
/// closed, so that the handler, which may run on any thread at any moment, never writes into a descriptor
/// that has meanwhile come to mean another file. A place no alarm holds is still written to, and emptied
/// by the next alarm that takes it.
struct AlarmPipe {
    std::atomic<bool> isTaken{false};
    int reader = -1;
    std::atomic<int> writer{-1};
};
constexpr int alarmPlaces = 8;
std::array<AlarmPipe, alarmPlaces> alarmPipes;
static_assert(std::atomic<bool>::is_always_lock_free && std::atomic<int>::is_always_lock_free);

extern "C" void countEnding(int) {
    const int savedErrno = errno;
    received.fetch_add(1, std::memory_order_relaxed);
    for (AlarmPipe& pipe : alarmPipes)
        // A full pipe has woken its reader already.
        if (const int writer = pipe.writer.load(std::memory_order_acquire); writer >= 0) {
            [[maybe_unused]] const ssize_t written = ::write(writer, "!", 1);
        }
    errno = savedErrno;
}

} // namespace

void catchEndingSignals() {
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

EndingAlarm::EndingAlarm() {
    for (AlarmPipe& pipe : alarmPipes) {
        if (pipe.isTaken.exchange(true, std::memory_order_acquire))
            continue;
        if (pipe.reader < 0) {
            int ends[2];
            if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) {
                pipe.isTaken.store(false, std::memory_order_release);
                throw std::system_error(errno, std::generic_category(), "a wait for ending signals");
            }
            pipe.reader = ends[0];
            pipe.writer.store(ends[1], std::memory_order_release);
        }
        place = static_cast<int>(&pipe - alarmPipes.data());
        clear();
        return;
    }
    throw std::runtime_error("too many waits for ending signals at once");
}

EndingAlarm::~EndingAlarm() {
    alarmPipes[static_cast<std::size_t>(place)].isTaken.store(false, std::memory_order_release);
}

int EndingAlarm::descriptor() const {
    return alarmPipes[static_cast<std::size_t>(place)].reader;
}

void EndingAlarm::clear() const {
    char block[64];
    while (::read(descriptor(), block, sizeof block) > 0) {
    }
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

        pollfd waits[] = {{descriptor, POLLIN, 0}, {alarm.descriptor(), POLLIN, 0}};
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
