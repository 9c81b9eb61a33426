#pragma once

#include <string>

namespace CLI {
class App;
}

namespace plotmere {

/// What every program that runs the game is told on its command line.
struct LaunchOptions {
    /// The documents folder; the user's data folder when empty.
    std::string home;
    /// Laid over the shipped settings.
    std::string settingsFile;
    int width = 1280;
    int height = 720;

    std::string documentsFolder() const;
};

void addLaunchOptions(CLI::App& program, LaunchOptions& options);

} // namespace plotmere
