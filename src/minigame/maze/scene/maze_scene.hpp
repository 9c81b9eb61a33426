/*
 * Declares the scene that ties one round of the maze game to what shows it. The round holds the
 * rules and reports to the scene through the privately inherited RoundObserver; the scene passes
 * each event on to the HUD or the maze view, so both have to exist before a round can report
 * anything.
 */
#pragma once

#include "frame/ui/scene.hpp"
#include "minigame/maze/scene/maze_hud.hpp"
#include "minigame/maze/scene/maze_view.hpp"

namespace plotmere {

class DataServer;
class Overlays;
class RecordKeeper;
class Sfx;
struct GameStats;

namespace maze {

/// The ball game. Only its best score outlives the scene.
class MazeScene final : public Scene, private RoundObserver {
public:
    // Held by reference, so whatever is passed in has to outlive the scene.
    struct Needs {
        const ui::Kit& kit;
        Overlays& overlays;
        GameStats& gameStats;
        RecordKeeper& recordKeeper;
        DataServer& dataServer;
        Sfx& sfx;
        const engine::Files& files;
        const engine::Clock& clock;
        engine::Random& random;
    };

    explicit MazeScene(const Needs& needs)
        : Scene(needs.kit.scheduler()), use(needs), sheet(needs.kit.display) {}

    void createScene() override;
    /// The round under way is worth more than a fresh start: the scene lays itself out again instead.
    bool isRemadeOnResize() const override { return false; }

private:
    enum class Spark { small, large };

    void layOut() const;
    void startGame();
    void stepGame();
    bool onGameKey(const engine::KeyEvent& event);
    void steer(Direction direction);
    void usePowerUp();

    void starChanged(std::size_t star) override;
    void timeWon() override { hud->showTimeWon(); }
    void powerUpFound(PowerUp powerUp) override { hud->deliver(powerUp); }
    void invisibilityChanged() override { mazeView->showInvisibility(); }
    void orbletTaken() override;
    void ended(Outcome outcome) override;

    void celebrate();
    void launchSpark(Point from, Colour colour, Spark size, Millis delay = {}) const;
    void showGameOver();
    void leave();

    Needs use;
    OrbletSheet sheet;
    Group playLayer;
    Group hudLayer;
    std::optional<MazeHud> hud;
    // Has to stay declared before mazeView, which keeps a reference to the round: members are
    // destroyed in reverse order, so the view goes first.
    std::optional<Round> round;
    std::optional<MazeView> mazeView;
};

} // namespace maze

} // namespace plotmere
