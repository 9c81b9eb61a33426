#pragma once

#include "frame/ui/kit.hpp"

namespace engine {
class Files;
class Random;
} // namespace engine

namespace plotmere {

class AccountLink;
class Camera;
class Connection;
class ContactSupport;
class DataServer;
class GroundBuffer;
class Overlays;
class RecordKeeper;
class Renderer;
class ScreenCapture;
class WorldLayers;
struct GameStats;
struct Settings;

enum class Preference : std::uint8_t { none, sound, music, eyeTool, grid, weather, detail, language };

/// Brings the running game into line with the record after the player has changed it.
class PreferenceFollower {
public:
    virtual ~PreferenceFollower() = default;
    virtual void follow(Preference changed) = 0;
};

struct SettingsNeeds {
    const ui::Kit& kit;
    Overlays& overlays;
    GameStats& gameStats;
    RecordKeeper& recordKeeper;
    PreferenceFollower& follower;
    Language& language;

    // The account and help pages.
    Connection& connection;
    DataServer& dataServer;
    AccountLink& accountLink;
    ContactSupport& contactSupport;
    const Settings& settings;
    engine::Device& device;

    // The perspective slider.
    const WorldLayers& layers;
    Camera& camera;
    Renderer& renderer;
    ScreenCapture& screenCapture;

    // The reset wizard.
    GroundBuffer& groundBuffer;
    engine::Random& random;
    const engine::Files& files;
};

} // namespace plotmere
