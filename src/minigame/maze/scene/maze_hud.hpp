#pragma once

#include "minigame/maze/scene/orblet_sheet.hpp"

namespace plotmere::maze {

/// The clock, the score, the compass and the two controls.
class MazeHud {
public:
    struct Controls {
        std::function<void(Direction)> steer;
        std::function<void()> usePowerUp;
    };

    MazeHud(const ui::Kit& kit, const OrbletSheet& sheet, const Group& hudLayer, const Controls& controls);

    /// Puts the bar and the controls along the edges of the screen as it now is.
    void layOut() const;
    void follow(const Round& round) const;
    void showCollected(int count) const;
    void showTimeWon() const;
    /// Flies the icon from the ball to the power-up button.
    void deliver(PowerUp powerUp);
    void hideHeldIcon() const;

private:
    void buildUI(const Controls& controls);
    /// Pops up over the ball, then flies off; gives the flight.
    engine::Tween popUp(const Node& node, Point target, Millis delay) const;

    const ui::Kit& kit;
    const OrbletSheet& sheet;
    Group hudLayer;
    Group collected;
    Shape dial;
    Image compass;
    Shape powerUpButton;
    Group heldIcon;
    Group joystick;
    Shape topBar;
    Text clock;
    Text score;
};

} // namespace plotmere::maze
