#pragma once

#include "city/simulation/displays.hpp"
#include "frame/ui/kit.hpp"
#include "scene/events/ad_service.hpp"
#include "scene/hud/hud_control.hpp"

namespace plotmere {

class DataServer;
class Hud;
class HudReadouts;
class MapSaver;
class MessageBar;
class Overlays;
class Sfx;
class Simulation;
class WorldLayers;
struct GameStats;
struct TutorialStep;

/// Leads a new player through the first minutes. Outside the tutorial its calls do nothing.
class Tutorial {
public:
    struct Needs {
        const ui::Kit& kit;
        const WorldLayers& layers;
        GameStats& gameStats;
        Hud& hud;
        HudReadouts& readouts;
        MessageBar& messages;
        Overlays& overlays;
        Simulation& simulation;
        MapSaver& mapSaver;
        DataServer& dataServer;
        Sfx& sfx;
        Attachment<AdService>& adManager;
    };

    explicit Tutorial(const Needs& needs);

    /// Shows the current step, again if need be.
    void showTutorialStep(Millis delay = {});
    /// Until the next step is shown.
    void hide();
    /// At once, without the naming: for a city that is reset or replaced.
    void endTutorialNow();

    /// Whether the current step is one that this control of the bars is for.
    bool asksFor(HudControl control) const;

private:
    void showStep();
    void showActionStep(const Group& step, const TutorialStep& action) const;
    void showTextStep(const Group& step, int number);
    void addTextButton(const Group& step, double x, std::string_view text, std::function<void()> action);
    Group showTutorialHint(const Group& parent, Point button, std::string_view key) const;
    void addPartingHint();
    void advance();
    void askForName();
    void finishTutorial();
    void beginOrdinaryPlay();

    Needs use;
    const Group layer;
    bool isGateOpen = false;
    /// Owns what belongs to the step on show.
    Scope stepScope;
    Scope scope;
};

} // namespace plotmere
