/*
 * Describes the shared command-line options to CLI11, which writes the parsed values straight into
 * the caller's LaunchOptions. That object must therefore outlive the parse.
 */
#include "app/launch_options.hpp"

#include "engine/core/installation.hpp"
#include "frame/core/build.hpp"

#include <CLI/CLI.hpp>

#include <cstdio>

namespace plotmere {

std::string LaunchOptions::documentsFolder() const {
    return home.empty() ? engine::userDataFolder(build::folderName) : home;
}

void addLaunchOptions(CLI::App& program, LaunchOptions& options) {
    // Replaces CLI11's own failure text with a single line, the program's name and the error.
    program.failure_message([](const CLI::App* app, const CLI::Error& error) {
        return app->get_name() + ": " + error.what() + "\n";
    });
    program.add_option("--home", options.home, "The folder of the saved city")->type_name("DIR");
    // One file an option, so that a launcher can lay its own before the player's.
    program
        .add_option("--settings", options.settingsFiles,
                    "A JSON object laid over the shipped settings; given again, laid over the one before")
        ->type_name("FILE")
        ->expected(1)
        ->allow_extra_args(false)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    const auto setSize = [&options](const std::string& text) {
        // `extra` catches trailing text: "1280x720" converts two fields and passes, "1280x720p"
        // converts three and is refused. Each number takes at most four characters, so "12800x720"
        // stops at the fifth digit with one field.
        char extra = 0;
        if (std::sscanf(text.c_str(), "%4dx%4d%c", &options.width, &options.height, &extra) != 2 ||
            std::min(options.width, options.height) < 100)
            throw CLI::ValidationError("--size",
                                       "takes a width and a height from 100 to 9999, such as 1280x720");
    };
    program.add_option_function<std::string>("--size", setSize, "The window, in pixels")->type_name("WxH");
}

} // namespace plotmere
