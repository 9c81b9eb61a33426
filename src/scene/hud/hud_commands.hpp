/*
 * Declares the link between the taps on the bars and the parts of the game that answer them.
 * Constructing a HudCommands connects it to the signal; from then on it acts by itself, apart from
 * the two public calls for a changed setting or language.
 */
#pragma once

#include "frame/ui/kit.hpp"
#include "scene/hud/hud_control.hpp"

namespace engine {
class Device;
}

namespace plotmere {

class BonusCarousel;
class Camera;
class Connection;
class DailyBonusWheel;
class Editing;
class Hud;
class MapSaver;
class MessageBar;
class Overlays;
class RewardedAdverts;
class ScreenCapture;
class Traffic;
class Tutorial;
class UnsavedMark;
class WorldRendering;
struct GameStats;
struct Settings;

/// What the controls of the bars do, and when they may.
class HudCommands {
public:
    // Holds references alone, so everything named here must outlive the HudCommands built from it.
    struct Needs {
        const ui::Kit& kit;
        const Settings& settings;
        engine::Device& device;
        Connection& connection;
        GameStats& gameStats;
        MapSaver& mapSaver;
        WorldRendering& world;
        Traffic& traffic;
        Overlays& overlays;
        Camera& camera;
        ScreenCapture& capture;
        Hud& hud;
        MessageBar& messages;
        UnsavedMark& unsavedMark;
        Tutorial& tutorial;
        Editing& editing;
        RewardedAdverts& adverts;
        DailyBonusWheel& wheel;
        BonusCarousel& carousel;
    };

    explicit HudCommands(const Needs& needs);

    /// After the enhanced eye tool has been switched on or off.
    void setEyeTool() const;
    void updateUIOnLanguageChange() const;

private:
    bool canUseHud() const;
    bool isAllowed(HudControl control) const;
    void closeHudPopups() const;
    void perform(HudControl control);
    void openWarehouse();
    void openGridView();
    void openLeaderboard();
    void openCityMap() const;

    // A copy of the references, so the Needs passed in may be a temporary.
    Needs use;
    Task gridViewOpening;
    // Declared last and so destroyed first, while the members that its callbacks use still exist.
    Scope scope;
};

} // namespace plotmere
