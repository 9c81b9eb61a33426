#pragma once

#include "frame/ui/kit.hpp"

#include <functional>

namespace plotmere {

class Camera;
class CityPlay;
class MessageBar;
class ScreenCapture;
class WorldLayers;
struct BuildingSpec;
struct GameStats;

/// What the level-up, the wheel and the carousel share: while one is up, the city is frozen and its economy
/// waits.
class RewardPopups {
public:
    RewardPopups(const ui::Kit& kit, const WorldLayers& layers, GameStats& gameStats, ScreenCapture& capture,
                 Camera& camera, MessageBar& messages, const CityPlay& play);

    /// An empty pop-up that fades in over a dark screen lock, with its origin at the centre of the screen.
    /// The bars stay under the lock.
    Group open(Millis fadeTime, std::function<void()> onLockTapped = {});
    /// Once its contents are in: `layOut`, if given, places them for the screen, now and whenever the window
    /// changes. The message bar shows through the lock, so a notice whose bar they cover waits until the
    /// pop-up has gone; one that lies clear of them stays.
    void showContents(std::function<void()> layOut = {});
    /// Fades the open pop-up out, and calls back when it has gone. Further calls do nothing.
    void close(std::function<void()> onGone);

    /// Grey rays across the whole screen.
    void addSunburst(Point centre) const;
    /// These come translated; `parent` is the pop-up or a group in it.
    Group addTitle(const Group& parent, Point position, std::string_view text, double xScale,
                   double yScale = 1) const;
    void addLine(const Group& parent, Point position, std::string_view text, double size,
                 std::string_view font = {}) const;
    /// Half the height of a title's capitals with their shadow, at a height scale of 1.
    static constexpr double titleHalfHeight = 26;
    /// The y, from the centre of the screen, of a title at `y` or as much lower as its capitals need to stand
    /// below the top bar's figures.
    double clearOfTheFigures(double y, double yScale) const;

private:
    const ui::Kit& kit;
    const WorldLayers& layers;
    GameStats& gameStats;
    ScreenCapture& capture;
    Camera& camera;
    MessageBar& messages;
    const CityPlay& play;
    Group popup;
    Task pause;
    Scope scope;
};

/// How much a building's picture is scaled to be `room` wide, but no higher; one of a single tile has a scale
/// of its own.
double scaleToShow(const BuildingSpec& row, Size room, double singleTileScale);

} // namespace plotmere
