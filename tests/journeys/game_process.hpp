#pragma once

#include "support/temporary_folder.hpp"

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <optional>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>
#include <utility>
#include <vector>

namespace journeys {

/// How a program of the game is started as a process of its own.
struct Spawn {
    std::string program = PLOTMERE_DRIVE;
    std::vector<std::string> arguments;
    /// Where its standard error stream goes.
    std::string errors = "/dev/null";
    /// In place of `errors`, a pipe that nothing reads, as when the terminal of `game 2>&1 | tee` has closed.
    bool isErrorReaderGone = false;
    /// Laid over the test's environment: "NAME=value" sets a variable, "NAME" alone takes it away. Without
    /// TMPDIR, the process has a temporary folder of its own, removed once it has ended.
    std::vector<std::string> environment;
};

/// A program of the game as a process of its own, which takes commands until it ends or is killed.
class GameProcess {
public:
    explicit GameProcess(const Spawn& spawn) {
        // A command written just after the process has gone must fail, not end the test.
        signal(SIGPIPE, SIG_IGN);
        int toGame[2];
        int fromGame[2];
        int errorsOfGame[2];
        if (pipe(toGame) != 0 || pipe(fromGame) != 0 || pipe(errorsOfGame) != 0)
            throw std::system_error(errno, std::generic_category(), "pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, toGame[0], 0);
        posix_spawn_file_actions_adddup2(&actions, fromGame[1], 1);
        if (spawn.isErrorReaderGone)
            posix_spawn_file_actions_adddup2(&actions, errorsOfGame[1], 2);
        else
            posix_spawn_file_actions_addopen(&actions, 2, spawn.errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                             0600);
        for (const int end :
             {toGame[0], toGame[1], fromGame[0], fromGame[1], errorsOfGame[0], errorsOfGame[1]})
            posix_spawn_file_actions_addclose(&actions, end);
        std::vector<char*> argv{const_cast<char*>(spawn.program.c_str())};
        for (const std::string& argument : spawn.arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        // The test's own disregard of SIGPIPE is not the game's.
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        sigset_t defaults;
        sigemptyset(&defaults);
        sigaddset(&defaults, SIGPIPE);
        posix_spawnattr_setsigdefault(&attributes, &defaults);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
        std::vector<std::string> changes = spawn.environment;
        // What a killed game leaves there goes with the folder, rather than staying for the next run.
        if (std::none_of(changes.begin(), changes.end(),
                         [](const std::string& change) { return nameOf(change) == "TMPDIR"; }))
            changes.push_back("TMPDIR=" + temporary.path);
        const std::vector<std::string> variables = environmentWith(changes);
        std::vector<char*> envp;
        envp.reserve(variables.size() + 1);
        for (const std::string& variable : variables)
            envp.push_back(const_cast<char*>(variable.c_str()));
        envp.push_back(nullptr);
        const int failure =
            posix_spawn(&pid, spawn.program.c_str(), &actions, &attributes, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attributes);
        for (const int end : {toGame[0], fromGame[1], errorsOfGame[0], errorsOfGame[1]})
            close(end);
        commands = fdopen(toGame[1], "w");
        answers = fdopen(fromGame[0], "r");
        if (failure != 0)
            throw std::system_error(failure, std::generic_category(), "cannot start " + spawn.program);
    }

    ~GameProcess() {
        kill();
        fclose(commands);
        fclose(answers);
    }

    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    /// The answer, or nothing once the process has gone.
    std::optional<std::string> run(const std::string& command) {
        if (fprintf(commands, "%s\n", command.c_str()) < 0 || fflush(commands) != 0)
            return std::nullopt;
        char* line = nullptr;
        std::size_t size = 0;
        const bool isAnswered = getline(&line, &size, answers) > 0;
        std::optional<std::string> answer = isAnswered ? std::optional<std::string>(line) : std::nullopt;
        free(line);
        return answer;
    }

    /// Whether the process had ended by the kill or by quitting, rather than by a fault of its own.
    bool kill() {
        if (isRunning) {
            ::kill(pid, SIGKILL);
            reap();
        }
        return WIFSIGNALED(status) ? WTERMSIG(status) == SIGKILL : WEXITSTATUS(status) == 0;
    }

    void send(int signal) const { ::kill(pid, signal); }

    /// Waits until the process has been stopped by SIGSTOP.
    void pause() const {
        int stopped = 0;
        ::kill(pid, SIGSTOP);
        waitpid(pid, &stopped, WUNTRACED);
    }

    /// Waits for the end: the status that the process returned, or nothing when a signal ended it.
    std::optional<int> exitStatus() {
        reap();
        return WIFEXITED(status) ? std::optional(WEXITSTATUS(status)) : std::nullopt;
    }

    const pid_t& id() const { return pid; }

private:
    static std::string nameOf(const std::string& variable) { return variable.substr(0, variable.find('=')); }

    static std::vector<std::string> environmentWith(const std::vector<std::string>& changes) {
        std::vector<std::string> variables;
        for (char** variable = environ; *variable; ++variable) {
            const std::string name = nameOf(*variable);
            if (std::none_of(changes.begin(), changes.end(),
                             [&](const std::string& change) { return nameOf(change) == name; }))
                variables.emplace_back(*variable);
        }
        for (const std::string& change : changes)
            if (change.find('=') != std::string::npos)
                variables.push_back(change);
        return variables;
    }

    void reap() {
        if (std::exchange(isRunning, false))
            waitpid(pid, &status, 0);
    }

    /// Removed after the process has been reaped.
    const support::TemporaryFolder temporary;
    pid_t pid = 0;
    bool isRunning = true;
    int status = 0;
    FILE* commands = nullptr;
    FILE* answers = nullptr;
};

} // namespace journeys
