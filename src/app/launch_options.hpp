#pragma once

#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace plotmere {

/// What every program that runs the game is told on its command line.
struct LaunchOptions {
    /// The documents folder; the user's data folder when empty.
    std::string home;
    /// Laid over the shipped settings, each over the one before.
    std::vector<std::string> settingsFiles;
    int width = 1280;
    int height = 720;

    std::string documentsFolder() const;
};

void addLaunchOptions(CLI::App& program, LaunchOptions& options);

} // namespace plotmere
