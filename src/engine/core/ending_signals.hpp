#pragma once

#include <optional>
#include <string>

namespace engine {

/// Makes the signals that ask a program to end politely ask it as closing its window does, so that a game
/// ends through its own save: SIGINT (an interrupt from the terminal), SIGTERM (the system or a user) and
/// SIGHUP (the terminal closed, or the user logged out). The handler only counts them; each game's loop reads
/// the count. A signal that the program was started ignoring (nohup) stays ignored. SIGPIPE is ignored, so
/// that printing to a reader that has gone ends nothing. SIGQUIT keeps its own meaning, a core dump of a
/// program that has stopped answering, which no save should delay.
///
/// For a program's `main`, once: a test keeps the system's handling, so that its runner can still end it.
void catchEndingSignals();
/// How many of them have arrived in this process so far.
int endingSignalsReceived();

/// The lines of a descriptor, read so that an ending signal cuts short the wait for the next one.
class LineInput {
public:
    explicit LineInput(int descriptor) : descriptor(descriptor) {}

    /// The next line, without its end; nothing at the end of the input, or once an ending signal has arrived.
    std::optional<std::string> next();

private:
    int descriptor;
    std::string buffered;
    bool isAtEnd = false;
};

} // namespace engine
