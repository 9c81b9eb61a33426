#include "drive/commands.hpp"
#include "drive/driver.hpp"

#include <CLI/CLI.hpp>

#include <iostream>

int main(int argc, char** argv) try {
    CLI::App program("Plays Plotmere by script, off screen and on a virtual clock.", "plotmere-drive");
    drive::Options options;
    addLaunchOptions(program, options.launch);
    program.add_option("--seed", options.seed, "Of the game's chance");
    program.add_option("--time", options.time, "The device clock at the start, in Unix time");
    program.add_option("--device-id", options.device.id, "The device's identifier");
    program.add_option("--locale", options.device.uiLanguage, "The device's language");
    program.footer(drive::describeCommands());
    CLI11_PARSE(program, argc, argv);
    options.device.localeLanguage = options.device.uiLanguage;

    drive::Driver driver(options);
    for (std::string line; !driver.hasExited() && std::getline(std::cin, line);)
        if (const std::string_view command = engine::trim(line); !command.empty())
            std::cout << drive::runCommand(driver, command) << std::endl;
} catch (const std::exception& error) {
    fmt::print(stderr, "plotmere-drive: {}\n", error.what());
    return 1;
}
