#pragma once

#include "city/simulation/displays.hpp"
#include "city/storage/city_stage.hpp"
#include "frame/ui/kit.hpp"
#include "scene/events/ad_service.hpp"
#include "state/server_records.hpp"

namespace engine {
class Random;
}

namespace plotmere {

namespace ui {
class LoadingScreen;
}
class Achievements;
class Camera;
class City;
class Editing;
class Hud;
class HudReadouts;
class Notices;
class Overlays;
class ScreenCapture;
class Sfx;
class Stopwatch;
class TimedEvents;
class Traffic;
class Tutorial;
class WorldRendering;
struct GameStats;

/// Starts play in a city that has been loaded, and covers the screen while one city takes another's place.
class CityPlay final : public CityStage {
public:
    struct Needs {
        const ui::Kit& kit;
        ui::LoadingScreen& loadingScreen;
        Stopwatch& stopwatch;
        Sfx& sfx;
        engine::Random& random;
        GameStats& gameStats;
        City& city;
        Achievements& achievements;
        WorldRendering& world;
        Traffic& traffic;
        Camera& camera;
        ScreenCapture& capture;
        Hud& hud;
        HudReadouts& readouts;
        Overlays& overlays;
        Notices& notices;
        Tutorial& tutorial;
        TimedEvents& events;
        Editing& editing;
        Attachment<AdService>& adManager;
    };

    explicit CityPlay(const Needs& needs);

    void playGameNow(bool afterSync = false) override;
    /// From the start of play in a city until that city is hidden or covered.
    bool isPlaying() const { return isOn; }
    /// From the end of the zoom that starts play until then: no cover is left over the city and its bars.
    bool isSettled() const { return isZoomedIn; }

    /// Freezes the city that is shown behind a card that describes the one to come.
    void hideCity(const CityRow& next);
    /// Stops the economy behind a cover, for the switch to a city found by e-mail.
    void showAccountSyncCover();
    /// Sets up to five buildings alight, for the visitor to put out.
    void startFiresInCityBeingVisited();

    void showLoadingStatus(const std::string& text) override;
    void showNoCityWarning() override;
    void showOutdatedMapWarning() override;
    void disableAllAnimations() override;
    void offerCity(const std::string& title, const std::string& question, const std::string& cityId) override;
    void fadeOutWorld() override;
    void showError(const std::string& title, const std::string& message) override;
    void showResetCover(const std::string& text) override;
    void replaceResetCoverText(const std::string& text) override;
    void forgetCity() override;

private:
    void startPlay(bool afterSync);
    void resumePlay();
    void zoomIn();
    void beginFreePlay();
    void showCity();
    void recalculateAwards();
    /// Nothing that was meant for the last city is to happen any more.
    void pausePlay();
    void showCover(double darkness, const std::string& text);

    Needs use;
    bool isOn = false;
    bool isZoomedIn = false;
    /// The cover of a reset or an account sync.
    Group loadingImage;
    Text coverText;
    Group loadingCard;
    /// Owns the steps of one start of play, or of one hiding of the city.
    Scope steps;
    Scope scope;
};

} // namespace plotmere
