/*
 * Runs one game by its rules: it sets out orblets, ghosts and stars, then once a frame moves the
 * ball, collects what it has reached, counts the time and moves the ghosts. Later changes, such as
 * a star coming back or an effect ending, are timed through the scope. The observer hears of a
 * star, an orblet or the end after the round itself has changed, so it can read the new values
 * back.
 */
#include "minigame/maze/rules/round.hpp"

#include "engine/core/clock.hpp"
#include "engine/core/random.hpp"

#include <fmt/core.h>

#include <numbers>

namespace plotmere::maze {
namespace {

constexpr engine::Millis effectTime = 30s;

/// The top left corners of squares 14 cells wide.
constexpr std::array<Cell, orbletCount> orbletCorners{
    {{10, 13}, {43, 13}, {76, 13}, {43, 43}, {10, 76}, {43, 76}, {76, 76}}};

/// Calls back for each of `count` by `count` blocks that lie `pitch` apart.
template <class Visit>
void forEachBlock(int count, int pitch, Visit visit) {
    // With 6 blocks of pitch 14, the first spans 16 to 28 and the last 86 to 98 both ways; one
    // line of cells is left out between neighbours.
    for (int i = 1; i <= count; ++i)
        for (int j = 1; j <= count; ++j)
            visit(CellRange{{2 + pitch * i, 2 + pitch * j}, {pitch * (i + 1), pitch * (j + 1)}});
}

} // namespace

Round::Round(const Maze& maze, engine::Scheduler& scheduler, const engine::Clock& clock,
             engine::Random& random, RoundObserver& observer)
    : walls(maze), clock(clock), random(random), observer(observer), scope(scheduler) {
    populateMaze();
    scope.after(1s, [this] {
        state = GameState::running;
        // The first frame finds a new second, and takes it off.
        ++secondsLeft;
        lastSurvivalPoint = this->clock.unixTime();
    });
}

void Round::stepGame() {
    if (state != GameState::running)
        return;
    if (player.step())
        pickUp();
    keepTime();
    // Ghosts added by pickUp already move in this frame. The loop runs on after an end, since
    // endGame ignores a second one; a win in pickUp thus stands even if a ghost touches the ball
    // now.
    for (Ghost& ghost : ghostList) {
        ghost.step(player.cell());
        if (ghost.isCollision(player.position()))
            endGame(Outcome::lose);
    }
}

void Round::usePowerUp() {
    // Emptying the slot lets a power-up be used once.
    const auto powerUp = std::exchange(heldPowerup, std::nullopt);
    if (!powerUp)
        return;
    setEffect(*powerUp, true);
    engine::Task& timer = effectTimers[static_cast<std::size_t>(*powerUp)];
    // Using the same kind again starts its 30 seconds afresh; the old timer would otherwise end
    // the effect early.
    timer.cancel();
    timer = scope.after(effectTime, [this, ending = *powerUp] { setEffect(ending, false); });
}

std::string Round::clockText() const {
    return fmt::format("{}:{:02}", secondsLeft / 60, secondsLeft % 60);
}

double Round::getAngleToOrblet() const {
    const auto wayTo = [this](Cell orblet) { return cellToPixel(orblet) - player.position(); };
    const auto nearest = std::min_element(orbletList.begin(), orbletList.end(), [&](Cell a, Cell b) {
        return wayTo(a).length() < wayTo(b).length();
    });
    if (nearest == orbletList.end())
        return 0;
    // atan2 gives 0 for right and, as y grows downwards, 90 for down; adding 90 makes up 0. Up and
    // left is -135, then -45, then 315.
    const double angle = 90 + std::atan2(wayTo(*nearest).y, wayTo(*nearest).x) * 180 / std::numbers::pi;
    return std::floor(angle < 0 ? angle + 360 : angle);
}

void Round::populateMaze() {
    // A square without a free cell gets no orblet. findFreeCell heeds orblets and stars but not
    // ghosts, so a star may lie where a ghost starts.
    for (const Cell corner : orbletCorners)
        if (const auto cell = findFreeCell({corner, {corner.x + 13, corner.y + 13}}))
            orbletList.push_back(*cell);
    forEachBlock(6, 14, [this](CellRange block) { addGhost(block); });
    forEachBlock(12, 7, [this](CellRange block) {
        if (const auto cell = findFreeCell(block))
            starList.push_back({*cell});
    });
}

std::optional<Cell> Round::findFreeCell(CellRange range) const {
    return walls.findFreeCell(range, random, [this](Cell cell) {
        return cell == player.cell() ||
               std::find(orbletList.begin(), orbletList.end(), cell) != orbletList.end() ||
               std::any_of(starList.begin(), starList.end(),
                           [cell](const Star& star) { return star.cell == cell; });
    });
}

void Round::addGhost(CellRange range) {
    if (const auto cell = findFreeCell(range))
        ghostList.emplace_back(walls, random, *cell,
                               random.between(1, 3) == 1 ? Intelligence::chaser : Intelligence::wanderer,
                               player.cell());
}

void Round::pickUp() {
    for (std::size_t index = 0; index < starList.size(); ++index)
        if (starList[index].cell == player.cell() && starList[index].active)
            takeStar(index);
    if (std::erase(orbletList, player.cell()) > 0)
        takeOrblet();
}

void Round::takeStar(std::size_t index) {
    // The index stays valid for the late call, as starList keeps its length after populateMaze.
    const auto setActive = [this, index](bool active) {
        starList[index].active = active;
        observer.starChanged(index);
    };
    setActive(false);
    scope.after(1s * random.between(60, 120), [setActive] { setActive(true); });

    const int prize = random.between(1, 5);
    // 1 and 2 win time, 3 to 5 a power-up: 4 - 3 = 1 is slow. While invisible, a star gives time
    // whatever the draw.
    if (prize <= 2 || invisible) {
        secondsLeft += 15;
        score += 3;
        return observer.timeWon();
    }
    const auto powerUp = static_cast<PowerUp>(prize - 3);
    score += 5;
    scope.after(powerUpDelivery, [this, powerUp] { heldPowerup = powerUp; });
    observer.powerUpFound(powerUp);
}

void Round::takeOrblet() {
    // 25 for the first, 50 for the second, up to 175 for the seventh: 700 in all.
    score += 25 * ++collectedCount;
    if (!orbletList.empty())
        for (int added = 0; added < 2; ++added)
            addGhost({{1, 1}, {mazeSide, mazeSide}});
    observer.orbletTaken();
    if (orbletList.empty())
        endGame(Outcome::win);
}

void Round::setEffect(PowerUp powerUp, bool isOn) {
    switch (powerUp) {
    case PowerUp::invisibility:
        invisible = isOn;
        for (Ghost& ghost : ghostList)
            ghost.makePlayerInvisible(isOn);
        observer.invisibilityChanged();
        break;
    case PowerUp::slow:
        for (Ghost& ghost : ghostList)
            ghost.slowDown(isOn);
        break;
    case PowerUp::zoom: zoomedOut = isOn; break;
    }
}

void Round::keepTime() {
    const std::int64_t now = clock.unixTime();
    if (now > lastSecondSeen) {
        lastSecondSeen = now;
        if (--secondsLeft <= 0)
            endGame(Outcome::lose);
    }
    // No point once the game has ended, since its score has been recorded by then.
    if (now >= lastSurvivalPoint + 2 && state == GameState::running) {
        // Set to now rather than moved on by 2, so a long gap earns one point.
        lastSurvivalPoint = now;
        ++score;
    }
}

void Round::endGame(Outcome outcome) {
    if (std::exchange(state, GameState::finished) != GameState::finished)
        observer.ended(outcome);
}

} // namespace plotmere::maze
