/*
 * Gives names to the frames of the two picture sheets of the maze game, and holds the palette that
 * goes with the orblet numbers. Frame numbers are fixed by the image files, so a change to the
 * images or to the order of an enum used here has to be matched in this class.
 */
#pragma once

#include "frame/ui/kit.hpp"
#include "minigame/maze/rules/round.hpp"

namespace plotmere::maze {

constexpr Size cellPicture{cellSize, cellSize};

/// The colour of the ball after so many orblets.
constexpr Colour paletteColour(int index) {
    constexpr std::array<Colour, orbletCount> palette{
        {{1, 0, 0}, theme::UIColour2, {1, 0.9, 0.1}, {0, 1, 0}, {0, 1, 1}, {1, 0.1, 0.8}, {0.6, 0.25, 0.8}}};
    // Numbers count from 1; 0, for a ball that has collected nothing, and anything past the last
    // colour give the plain interface colour.
    return index >= 1 && index <= orbletCount ? palette[index - 1] : theme::UIColour1;
}

/// The pictures of the ball game, by what they show.
class OrbletSheet {
public:
    explicit OrbletSheet(engine::Display& display)
        : orblets(display.textures().gridSheet("minigame/images/orblets.png", 100, 100)),
          ghosts(display.textures().gridSheet("minigame/images/ghosts.png", 100, 100)) {}

    /// Also the ball that has collected so many.
    const Picture& orblet(int number) const { return orblets->frame(number == 0 ? 8 : number); }
    const Picture& compassArrow() const { return orblets->frame(9); }
    const Picture& collectedMark() const { return orblets->frame(10); }
    // Power-ups take the frames from 11 in enum order. The glow is frame 14, so there is room for
    // three.
    const Picture& icon(PowerUp powerUp) const { return orblets->frame(11 + static_cast<int>(powerUp)); }
    const Picture& glow() const { return orblets->frame(14); }
    const Picture& wall(WallKind kind) const { return orblets->frame(15 + static_cast<int>(kind)); }

    const Picture& ghost(Intelligence kind, Direction facing) const {
        // Indexed by the value of the direction. Value 0 gives frame 2, or frame 6 for a chaser,
        // whose pictures come four later.
        constexpr std::array frames{2, 1, 3, 4};
        return ghosts->frame(frames[static_cast<std::size_t>(facing)] +
                             (kind == Intelligence::chaser ? 4 : 0));
    }

private:
    engine::Sheet orblets;
    engine::Sheet ghosts;
};

} // namespace plotmere::maze
