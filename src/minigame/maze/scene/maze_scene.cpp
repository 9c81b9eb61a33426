/*
 * Ties a round to what the player sees and hears. Touches and keys both end in steer and
 * usePowerUp, which pass them to the round; each frame stepGame moves the round on and has the
 * maze view and the hud follow it. The round reports back through calls such as starChanged,
 * orbletTaken and ended. The hud is built once, while startGame makes the round and its view anew
 * for each game.
 */
#include "minigame/maze/scene/maze_scene.hpp"

#include "engine/core/random.hpp"
#include "engine/input/input.hpp"
#include "frame/ui/dialogs.hpp"
#include "frame/ui/panels.hpp"
#include "frame/ui/sfx.hpp"
#include "frame/ui/texts.hpp"
#include "minigame/common/panels.hpp"
#include "scene/overlay/overlays.hpp"
#include "state/data_server.hpp"
#include "state/game_stats.hpp"
#include "state/record_keeper.hpp"

namespace plotmere::maze {

using engine::Key;

void MazeScene::createScene() {
    const ui::Kit& kit = use.kit;
    ui::createScreenLock(kit, view, 0).setFill(engine::black).to(1s).alpha(0.5);
    playLayer = view.addGroup();
    hudLayer = view.addGroup();
    // Made before startGame, which already uses it.
    hud.emplace(
        kit, sheet, hudLayer,
        MazeHud::Controls{[this](Direction direction) { steer(direction); }, [this] { usePowerUp(); }});
    scope.everyFrame([this] { stepGame(); });
    kit.display.resized.connect(scope, [this] { layOut(); });
    kit.input.takeKeyboard(scope,
                           {.onKey = [this](const engine::KeyEvent& event) { return onGameKey(event); }});

    for (const Group& layer : {playLayer, hudLayer})
        layer.from(1s).alpha(0);
    startGame();
    // Empty if no maze could be loaded; the message box then stands in for the banner.
    if (round)
        // It comes up with the rest of the interface, as that fades in.
        minigame::letPass(
            minigame::addBanner(kit, hudLayer, "Find all the balls...", minigame::hintColour, Millis{}));
}

void MazeScene::layOut() const {
    hud->layOut();
    if (mazeView)
        mazeView->layOut();
}

void MazeScene::startGame() {
    // The view was built on the round, so it goes first.
    mazeView.reset();
    round.reset();
    const std::optional<Maze> maze = loadMaze(use.files, use.random);
    if (!maze) {
        ui::msgbox(use.kit, scope, "sorry", "the maze could not be loaded.", [this] { leave(); });
        return;
    }
    // The round keeps its own copy of the maze, so the local one may end here.
    round.emplace(*maze, scope.scheduler(), use.clock, use.random, static_cast<RoundObserver&>(*this));
    mazeView.emplace(use.kit, sheet, playLayer, *round);
    hud->hideHeldIcon();
    hud->showCollected(0);
    // Shows 2:00 and a score of 0 for the second before the round runs, in which stepGame does
    // nothing.
    hud->follow(*round);
}

void MazeScene::stepGame() {
    if (!round || round->gameState() != GameState::running)
        return;
    // This may call ended, which must leave the round and its view in place for the lines below.
    round->stepGame();
    mazeView->follow();
    hud->follow(*round);
}

bool MazeScene::onGameKey(const engine::KeyEvent& event) {
    constexpr std::pair<Key, Direction> arrows[] = {{Key::up, Direction::up},
                                                    {Key::down, Direction::down},
                                                    {Key::left, Direction::left},
                                                    {Key::right, Direction::right}};
    for (const auto& [key, direction] : arrows)
        if (event.isDown && event.key == key)
            steer(direction);
    if (event.isDown && event.key == Key::space)
        usePowerUp();
    // No key reaches the city; not even the back key leaves a game.
    return true;
}

void MazeScene::steer(Direction direction) {
    if (round)
        round->setDirection(direction);
}

void MazeScene::usePowerUp() {
    if (round)
        round->usePowerUp();
    hud->hideHeldIcon();
}

void MazeScene::starChanged(std::size_t star) {
    mazeView->showStar(star);
    // A star is reported both when it is taken and when it comes back; the sound is for the first.
    if (!round->stars()[star].active)
        use.sfx.play(SoundEffect::collect);
}

void MazeScene::orbletTaken() {
    mazeView->showOrblets();
    hud->showCollected(round->collected());
}

void MazeScene::ended(Outcome outcome) {
    // Stored before the panel is built, so that a new record is also shown there as the best. An
    // equal score saves nothing.
    if (round->gameScore() > use.gameStats.score) {
        use.gameStats.score = round->gameScore();
        use.dataServer.updateScore();
        use.recordKeeper.saveData();
    }
    hud->hideHeldIcon();
    if (outcome == Outcome::win) {
        celebrate();
    } else {
        for (int spark = 1; spark <= 250; ++spark) {
            launchSpark(use.kit.screen.centre(), paletteColour(round->collected()), Spark::large);
            // Played at every 25th spark, ten times in all.
            if (spark % 25 == 0)
                use.sfx.play(SoundEffect::firework);
        }
    }
    showGameOver();
}

void MazeScene::celebrate() {
    engine::Random& random = use.random;
    const Bounds screen = use.kit.screen.bounds();
    for (int burst = 1; burst <= 20; ++burst) {
        const Point place{random.uniform(screen.xMin + 50, screen.xMax - 50),
                          random.uniform(screen.yMin + 50, screen.yMax - 50)};
        // The longest wait grows with the number of the burst: the first comes within 100 ms, the
        // twentieth within 2 seconds. Place and count are drawn now, not when it goes off.
        scope.after(1ms * random.between(1, 100) * burst, [this, place, count = random.between(20, 75)] {
            for (int spark = 1; spark <= count; ++spark)
                launchSpark(place, theme::UIColour1, Spark::small, 2ms * spark);
        });
    }
}

void MazeScene::launchSpark(Point from, Colour colour, Spark size, Millis delay) const {
    engine::Random& random = use.random;
    const Image spark = hudLayer.addImage("effects/firework.png", Size{50, 100})
                            .setPosition(from + Point{random.uniform(-10, 10), random.uniform(-10, 10)})
                            .setBlend(Blend::add)
                            .setFill(colour)
                            .setAlpha(0);
    spark.to(200ms).alpha(1).easing(ease::inBack).delay(delay);

    const int radius = size == Spark::large ? random.between(350, 650) : random.between(100, 300);
    // Puts the target on a circle: with a radius of 500 and a dx of 300, dy is 400 up or down. As
    // dx is no longer than the radius, the root is not taken of a negative number.
    const double dx = random.between(-radius, radius);
    const double dy = std::sqrt(radius * radius - dx * dx) * (random.between(0, 1) == 1 ? -1 : 1);
    // Sets off once the spark has faded in, and removes it at the end so that spent sparks do not
    // pile up in the layer.
    spark.to(1ms * random.between(2000, 4000))
        .position(from + Point{dx, dy})
        .rotation(random.between(180, 520))
        .scale(0.2)
        .delay(delay + 200ms)
        .removeAtEnd();
}

void MazeScene::showGameOver() {
    const ui::Kit& kit = use.kit;
    // The finished round stays until the player answers: PLAY replaces it through startGame, while
    // NO and the close icon leave.
    const minigame::Panel panel(kit, view, 500, "GAME OVER", [this] { leave(); });
    const auto addLine = [&](double y, const std::string& label, double value) {
        ui::addText(kit, panel.group, {-125, y}, label,
                    {.size = 20, .colour = theme::UIColour4, .width = 200, .align = Align::right});
        ui::addText(kit, panel.group, {125, y}, engine::numberText(value),
                    {.size = 20, .colour = theme::UIColour4, .width = 200, .align = Align::left});
    };
    addLine(-20, kit.translate("score"), round->gameScore());
    addLine(20, kit.translate("best"), use.gameStats.score);
    panel.addButton(kit, 125, "PLAY", [this] { startGame(); });
    panel.addButton(kit, -125, "NO", [this] { leave(); });
    panel.group.from(500ms).alpha(0).delay(1s);
}

void MazeScene::leave() {
    use.overlays.close(result::EndMiniGame{});
}

} // namespace plotmere::maze
