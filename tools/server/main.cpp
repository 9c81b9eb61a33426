/*
 * Runs the data server from the command line until a signal ends it. `main` parses the options and
 * narrows the umask before `serve` can create a file; `serve` then builds the server, prints its
 * URLs as one line of JSON and waits. A failure on the way, a bad option included, ends in the
 * handler around `main` with status 1.
 */
#include "server/local_server.hpp"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <csignal>
#include <cstdio>
#include <sys/stat.h>

namespace {

/// Serves until the user or the system asks the program to end.
void serve(const std::string& database, int port) {
    // Blocked before the server's threads start, so that only the wait below receives them.
    sigset_t endings;
    sigemptyset(&endings);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        sigaddset(&endings, signal);
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    const server::LocalServer server(database, port);
    fmt::print(R"({{"dataServerBaseUrl": "{}", "gamesListUrl": "{}"}})"
               "\n",
               server.dataServerBaseUrl(), server.gamesListUrl());
    // Output to a pipe is fully buffered, so without this a program waiting for the line would not
    // get it while the server runs.
    std::fflush(stdout);

    int received = 0;
    // Taken here, the signal does not kill the process: `serve` returns and the server's
    // destructor runs.
    sigwait(&endings, &received);
}

} // namespace

int main(int argc, char** argv) try {
    CLI::App app("Plotmere's data server, for this machine only.\n"
                 "Once it listens, it prints the settings that lead the game to it.");
    int port = 0;
    std::string database;
    app.add_option("--port", port, "The port on 127.0.0.1; 0 takes any free one")
        ->required()
        ->check(CLI::Range(0, 65535));
    app.add_option("--db", database, "The SQLite file; the outbox, notices and games list lie beside it")
        ->required()
        ->check([](const std::string& file) { return file.empty() ? "the name of the file is empty" : ""; });

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
        // Help also arrives as an exception; caught here, it is printed and gives status 0 instead
        // of a failure.
        return app.exit(help);
    }
    ::umask(S_IRWXG | S_IRWXO); // The database holds e-mail addresses.
    serve(database, port);
} catch (const std::exception& failure) {
    fmt::print(stderr, "plotmere-server: {}\n", failure.what());
    return 1;
}
