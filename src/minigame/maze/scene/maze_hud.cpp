/*
 * Builds the controls and figures over the maze and animates what the player wins. The nodes are
 * made once and placed by layOut, which can run again for a new screen size; follow writes the
 * round's figures into them. Prizes pop up in the middle of the screen and fly from there to their
 * place. The joystick turns a push into one of four directions and hands it to steer.
 */
#include "minigame/maze/scene/maze_hud.hpp"

#include "frame/ui/panels.hpp"

namespace plotmere::maze {
namespace {

constexpr std::string_view arcadeFont = "fonts/arcade.ttf";
constexpr Colour glassColour = Colour::grey(0, 0.5);

Shape addDial(const Group& parent, Point centre, double radius) {
    return parent.addCircle(centre, radius).setFill(glassColour).setStroke(2, Colour::grey(0.2));
}

Direction directionOf(Point push) {
    // The longer side decides, and a tie goes to up or down: (30, -40) is up.
    if (std::abs(push.x) > std::abs(push.y))
        return push.x > 0 ? Direction::right : Direction::left;
    return push.y > 0 ? Direction::down : Direction::up;
}

Group newJoystick(const Group& parent, double innerRadius, double outerRadius,
                  std::function<void(Direction)> steer) {
    constexpr double deadZone = 20;
    const Group joystick = parent.addGroup();
    addDial(joystick, {}, outerRadius);
    const Shape knob =
        joystick.addCircle({}, innerRadius).setFill(Colour::grey(0.4, 0.9)).setStroke(2, Colour::grey(0.8));
    joystick.onTouch(
        [=, steer = std::move(steer), finger = std::optional<int>()](const TouchEvent& event) mutable {
            if (event.phase == TouchPhase::began) {
                finger = event.id;
                joystick.takeFocus(event.id);
            }
            // The end of a touch, or an event from another finger, lets go; steering then needs a
            // new touch.
            if (event.isOver() || finger != event.id) {
                finger.reset();
                knob.setPosition({});
                return true;
            }
            const Point push = joystick.contentToLocal(event.position);
            if (push.length() > deadZone)
                steer(directionOf(push));
            // The knob may move 60 units, which keeps it within the rim: a push of 120 is halved,
            // one of 30 is kept. As reach is the least divisor, a push of 0 does not divide by 0.
            const double reach = outerRadius - innerRadius;
            knob.setPosition(push * (reach / std::max(push.length(), reach)));
            return true;
        });
    return joystick;
}

} // namespace

MazeHud::MazeHud(const ui::Kit& kit, const OrbletSheet& sheet, const Group& hudLayer,
                 const Controls& controls)
    : kit(kit), sheet(sheet), hudLayer(hudLayer) {
    buildUI(controls);
}

void MazeHud::buildUI(const Controls& controls) {
    dial = addDial(hudLayer, {}, 40);
    compass = hudLayer.addImage(sheet.compassArrow(), Size{35, 35}).setBlend(Blend::add);
    powerUpButton = addDial(hudLayer, {}, 50);
    // On the touch, not the tap: the other thumb is on the joystick.
    powerUpButton.onTouchEnded(controls.usePowerUp);
    heldIcon = hudLayer.addGroup();
    joystick = newJoystick(hudLayer, 45, 105, controls.steer);

    topBar = ui::addPanel(hudLayer, {contentSize.width, 60}).setFill(glassColour);
    clock = hudLayer.addText({.font = arcadeFont, .size = 22});
    score = hudLayer.addText({.font = arcadeFont, .size = 22});
    collected = hudLayer.addGroup();
    layOut();
}

void MazeHud::layOut() const {
    const Bounds screen = kit.screen.bounds();
    dial.setPosition({screen.xMin + 65, screen.yMax - 120});
    // Copies the place just given to the dial, so it has to come after it.
    compass.setPosition(dial.position());
    powerUpButton.setPosition({screen.xMin + 125, screen.yMax - 60});
    heldIcon.setPosition(powerUpButton.position());
    joystick.setPosition({screen.xMax - 125, screen.yMax - 115});

    const double barY = screen.yMin + 30;
    topBar.setSize({screen.width(), 60}).setPosition({screen.centre().x, barY});
    clock.setPosition({screen.centre().x, barY});
    score.setPosition({screen.xMax - 40, barY});
    collected.setPosition({screen.xMin, barY});
}

void MazeHud::follow(const Round& round) const {
    clock.setText(round.clockText());
    score.setText(round.gameScore() == 0 ? "0" : kit.commaValue(round.gameScore()));
    compass.setRotation(round.getAngleToOrblet());
}

void MazeHud::showCollected(int count) const {
    collected.clear();
    for (int number = 1; number <= orbletCount; ++number) {
        // Centres at 30, 65 and so on to 240.
        const Point place{35.0 * number - 5, 0};
        collected.addImage(sheet.orblet(number), Size{30, 30})
            .setPosition(place)
            .setAlpha(number <= count ? 1 : 0.5);
        if (number <= count)
            collected.addImage(sheet.collectedMark(), Size{25, 25}).setPosition(place);
    }
}

void MazeHud::showTimeWon() const {
    const Text text = hudLayer.addText({.text = "+15", .font = arcadeFont, .size = 24});
    popUp(text, {kit.screen.centre().x, kit.screen.originY + 40}, 0ms).scale(0.1).alpha(0).removeAtEnd();
    // Rises for 200 ms and is done before the flight begins at 250 ms, so the two do not pull at
    // the position together.
    text.to(200ms).moveBy({0, -25});
}

void MazeHud::deliver(PowerUp powerUp) {
    hideHeldIcon();
    const Image icon = hudLayer.addImage(sheet.icon(powerUp), cellPicture);
    // On landing, the icon moves into heldIcon, which already lies on the button, so its own
    // position becomes zero. The callback uses this object, which must live until then.
    popUp(icon, powerUpButton.position(), 300ms).scale(1.2).onComplete([this, icon] {
        heldIcon.clear();
        heldIcon.insert(icon);
        icon.setPosition({});
    });
}

void MazeHud::hideHeldIcon() const {
    heldIcon.child(1).to(250ms).alpha(0).removeAtEnd();
}

engine::Tween MazeHud::popUp(const Node& node, Point target, Millis delay) const {
    node.setPosition(kit.screen.centre()).setAlpha(0).to(200ms).scale(2).alpha(1).delay(delay);
    // Sets off 50 ms after the growing ends. For deliver, 300 + 250 + 1000 ms make the 1550 of
    // powerUpDelivery, so the icon lands as the power-up becomes usable; change them together.
    return node.to(1s).position(target).easing(ease::inCirc).delay(delay + 250ms);
}

} // namespace plotmere::maze
