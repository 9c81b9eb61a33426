#pragma once

#include <string>

namespace engine {
class Clock;
class Device;
} // namespace engine

namespace plotmere {

class Language;
struct GameStats;
struct RunState;
struct Settings;

/// The way to the maker's support page.
class ContactSupport {
public:
    ContactSupport(const GameStats& gameStats, const RunState& run, const Settings& settings,
                   const Language& language, const engine::Clock& clock, engine::Device& device)
        : gameStats(gameStats),
          run(run),
          settings(settings),
          language(language),
          clock(clock),
          device(device) {}

    /// Opens the page with its form filled in. The values ride in the fragment, which a browser never sends.
    void show();
    /// One line about the device and the city.
    std::string getDebugInfo() const;

private:
    const GameStats& gameStats;
    const RunState& run;
    const Settings& settings;
    const Language& language;
    const engine::Clock& clock;
    engine::Device& device;
};

} // namespace plotmere
