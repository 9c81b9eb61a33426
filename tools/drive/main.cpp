/*
 * Reads the options, starts the game and carries out commands from standard input, printing one
 * line of JSON for each. It goes on until the input ends or the game has exited, and an ending
 * signal closes the game in an orderly way. A failure outside a command, such as one during
 * start-up, is printed to standard error and gives exit status 1.
 */
#include "drive/commands.hpp"
#include "drive/driver.hpp"
#include "engine/core/ending_signals.hpp"

#include <CLI/CLI.hpp>

#include <iostream>
#include <unistd.h>

int main(int argc, char** argv) try {
    CLI::App program("Plays Plotmere by script, off screen and on a virtual clock.", "plotmere-drive");
    drive::Options options;
    addLaunchOptions(program, options.launch);
    program.add_option("--seed", options.seed, "Of the game's chance");
    program.add_option("--time", options.time, "The device clock at the start, in Unix time");
    program.add_option("--device-id", options.device.id, "The device's identifier");
    program.add_option("--locale", options.device.uiLanguage, "The device's language");
    program.add_flag("!--no-browser", options.hasBrowser, "Opens no page, as a desktop without a browser");
    program.footer(drive::describeCommands());
    CLI11_PARSE(program, argc, argv);
    // Copied after the parsing, when --locale has had its chance to change the language.
    options.device.localeLanguage = options.device.uiLanguage;

    engine::catchEndingSignals();
    drive::Driver driver(options);
    engine::LineInput commands(STDIN_FILENO);
    // The exit is tested before the next line is read, so that the program does not wait for more
    // input after "quit". `std::endl` flushes each answer, which a caller on a pipe may be waiting
    // for before it sends the next command.
    for (std::optional<std::string> line; !driver.hasExited() && (line = commands.next());)
        if (const std::string_view command = engine::trim(*line); !command.empty())
            std::cout << drive::runCommand(driver, command) << std::endl;
    // As the game does when the system or the terminal asks it to end.
    if (engine::endingSignalsReceived() > 0 && !driver.hasExited())
        driver.quit(engine::CloseCause::signal);
    return driver.device.exitStatus();
} catch (const std::exception& error) {
    fmt::print(stderr, "plotmere-drive: {}\n", error.what());
    return 1;
}
