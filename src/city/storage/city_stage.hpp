#pragma once

#include <functional>
#include <string>

namespace plotmere {

/// The statistics run with a loading bar that every new map goes through before it is played.
class FullRecalculation {
public:
    virtual ~FullRecalculation() = default;

    virtual void reCalculateStatsFull(std::function<void()> done) = 0;
};

/// What the player sees while one city takes the place of another. Texts come translated.
class CityStage {
public:
    virtual ~CityStage() = default;

    /// Replaces the status line of the loading screen, if that is still up.
    virtual void showLoadingStatus(const std::string& text) = 0;
    /// Tells the player that the city was not found, and that saving is off to protect it.
    virtual void showNoCityWarning() = 0;
    /// Tells the player that the map is older than the data server's, and that saving is off to protect that.
    virtual void showOutdatedMapWarning() = 0;
    /// Takes any cover away and starts play in the city that stands.
    virtual void playGameNow(bool afterSync) = 0;

    /// Stops traffic and effects, which must not outlive their map.
    virtual void disableAllAnimations() = 0;

    /// Asks, with the warning icon, whether to switch to a city. On yes the open overlay ends with the result
    /// that leads to `AccountLink::syncToExistingMap`.
    virtual void offerCity(const std::string& title, const std::string& question,
                           const std::string& cityId) = 0;
    /// Over 500 ms.
    virtual void fadeOutWorld() = 0;
    virtual void showError(const std::string& title, const std::string& message) = 0;

    /// Fades in an opaque cover with a line of text, and fades out the world, the weather and the interface.
    virtual void showResetCover(const std::string& text) = 0;
    /// Does nothing once the cover has gone.
    virtual void replaceResetCoverText(const std::string& text) = 0;
    /// Drops what was kept for the old city: building and prop textures, the build menu's position and the
    /// price of a placement.
    virtual void forgetCity() = 0;
};

} // namespace plotmere
