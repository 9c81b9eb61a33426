#pragma once

#include "engine/core/scope.hpp"
#include "minigame/maze/rules/ball.hpp"
#include "minigame/maze/rules/ghost.hpp"

#include <span>

namespace engine {
class Clock;
}

namespace plotmere::maze {

enum class PowerUp : std::uint8_t { invisibility, slow, zoom };
enum class GameState : std::uint8_t { loading, running, finished };
enum class Outcome : std::uint8_t { win, lose };

constexpr int orbletCount = 7;
/// From finding a power-up until it can be used: the time that its icon takes to fly to its button.
constexpr engine::Millis powerUpDelivery = 1550ms;

struct Star {
    Cell cell;
    bool active = true;
};

/// What happens in a round beyond things moving. Stars are given by their place in the round's list.
class RoundObserver {
public:
    virtual ~RoundObserver() = default;

    virtual void starChanged(std::size_t /*star*/) {}
    virtual void timeWon() {}
    virtual void powerUpFound(PowerUp) {}
    virtual void invisibilityChanged() {}
    virtual void orbletTaken() {}
    virtual void ended(Outcome) {}
};

/// One game in one maze: seven orblets to collect before the clock runs out or a ghost touches the ball.
class Round {
public:
    /// It begins to run a second later.
    Round(const Maze& maze, engine::Scheduler& scheduler, const engine::Clock& clock, engine::Random& random,
          RoundObserver& observer);
    Round(const Round&) = delete;
    Round& operator=(const Round&) = delete;

    /// One frame; nothing happens unless it is running.
    void stepGame();
    void setDirection(Direction direction) { player.setDirection(direction); }
    /// Its effect lasts 30 seconds.
    void usePowerUp();

    const Maze& maze() const { return walls; }
    const Ball& ball() const { return player; }
    std::span<const Ghost> ghosts() const { return ghostList; }
    std::span<const Cell> orblets() const { return orbletList; }
    std::span<const Star> stars() const { return starList; }

    GameState gameState() const { return state; }
    int gameScore() const { return score; }
    int collected() const { return collectedCount; }
    bool isInvisible() const { return invisible; }
    bool isZoomedOut() const { return zoomedOut; }
    /// "2:00"
    std::string clockText() const;
    /// To the nearest orblet, in whole degrees clockwise from up.
    double getAngleToOrblet() const;

private:
    void populateMaze();
    std::optional<Cell> findFreeCell(CellRange range) const;
    void addGhost(CellRange range);
    void pickUp();
    void takeStar(std::size_t index);
    void takeOrblet();
    void setEffect(PowerUp powerUp, bool isOn);
    void keepTime();
    void endGame(Outcome outcome);

    const Maze walls;
    const engine::Clock& clock;
    engine::Random& random;
    RoundObserver& observer;

    Ball player{walls};
    std::vector<Ghost> ghostList;
    std::vector<Cell> orbletList;
    std::vector<Star> starList;

    GameState state = GameState::loading;
    int score = 0;
    int collectedCount = 0;
    int secondsLeft = 120;
    /// By the device's clock; a gap between frames costs one second at most.
    std::int64_t lastSecondSeen = 0;
    std::int64_t lastSurvivalPoint = 0;

    std::optional<PowerUp> heldPowerup;
    bool invisible = false;
    bool zoomedOut = false;
    std::array<engine::Task, 3> effectTimers;
    engine::Scope scope;
};

} // namespace plotmere::maze
